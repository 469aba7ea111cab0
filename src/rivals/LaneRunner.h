#pragma once

#include "platform/physics/Body.h"
#include "rivals/OwnLine.h"
#include "rivals/Rival.h"

namespace trunvale {

/// How every racing rival gets round the shop. Its controller owns one, and calls either the usual `step`, `enter` and
/// `stay`, or their pieces in an order of its own.
class LaneRunner : public Rival {
public:
    using Rival::Rival;

    /// An evolved form shrugs off every weapon.
    bool evolved = false;
    /// Whether its animation rests while the player is far away.
    bool restsWhenFar = true;

    Ref<Body> myRigidbody;
    OwnLine line;
    /// +1 or -1.
    float direccio = 1;
    bool canviantCarril = false;

    void start();
    /// All of a step but the progress key, which is written whether it runs or not.
    void run(float speed, float dt);
    void step(float speed, float dt);
    void enter(Object& other);
    void stay(const Object& other);

    // The pieces of a step.
    /// True if it is free to keep to its line, and on it.
    bool returnToOwnLine() { return !canviantCarril && line.headBack(position().z); }
    /// True in the step in which the change ends.
    bool stepLaneChange(float dt);
    void switchByDistance();
    /// Where its speed, scaled by the race, and its dodge or lane change take it in this step.
    Vec3 nextPosition(float speed, float dt) const;
    void moveTo(const Vec3& place);
    /// Straight for that point, whatever is in the way.
    void chase(const Vec3& target, float speed, float dt) const;

    // The pieces of a contact.
    bool mustTurnAt(const Object& other) const;
    /// The change is over when it has dropped a whole lane below `fromZ`.
    void beginLaneChange(float fromZ);
    /// True if `other` is a weapon that removed it.
    bool meetWeapon(Object& other) const;
    /// Keeps the player from steering through it.
    void reportToPlayer() const;

    bool eitherIsTurning() const { return canviantCarril || myPlayer->DemanarSiEstaCanviantCarril(); }
    void showEmote(Emote emote) const { myPartidaManager->MostrarEmoticono(emote, direccio > 0); }

private:
    void CanviDireccio();
    void setNear(bool near);

    bool estaAProp = false;
    float velocitatCanviCarril = 0;
    float ultimaPosicio = 0;
    float comptadorTempsCanviCarril = 0;
};

}  // namespace trunvale
