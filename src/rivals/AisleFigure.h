#pragma once

#include "rivals/Rival.h"
#include "run/Lanes.h"

namespace trunvale {

/// What those who stand about in an aisle have in common. Their controller owns one.
class AisleFigure : public Rival {
public:
    using Rival::Rival;

    /// Finds the race and its lane, and turns round if that is run towards -x.
    void start(float facingOnOddLanes = -1);

    float laneDirection() const { return lanes::directionOf(lineaActual); }
    /// The player has moved on to a later aisle.
    bool isLeftBehind() const { return myPlayer->DemanarLiniaActualProtagonista() < lineaActual; }
    /// True if `other` is a weapon, which removes it.
    bool meetWeapon(Object& other) const;
    void showEmote(Emote emote) const { myPartidaManager->MostrarEmoticono(emote, lanes::runsRight(lineaActual)); }

    /// The lane in which that z lies; the first, for one beyond them all.
    static float SaberLinia(float z);
};

}  // namespace trunvale
