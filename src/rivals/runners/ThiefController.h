#pragma once

#include "rivals/LaneRunner.h"
#include "skins/Skins.h"

namespace trunvale {

/// Spots a player who draws level, jumps on their back and rides there until he is shaken off. One thief at a time.
class ThiefController : public Component {
public:
    enum class estatThiefEnum { NORMAL, ENGANXAT, CAIGUDA };

    LaneRunner runner{*this};
    /// Hidden while he rides, when the player's own figure shows him.
    Ref<Object> thief_cos;
    /// The evolved one has none.
    Ref<ThiefSkins> myThiefSkins;
    Template blurMovimentRapidPrefab;

    estatThiefEnum state() const { return myEstat; }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatThief = 11;

    bool playerIsFree() const;
    void fallOff();
    Sequence CorrutinaEntreAlertaIEnganxat();

    estatThiefEnum myEstat = estatThiefEnum::NORMAL;
    bool jaHemCridatCorrutinaEnganxar = false;
};

}  // namespace trunvale
