#pragma once

#include "rivals/LaneRunner.h"

namespace trunvale {

/// Smells the player's food, leaps out of sight and drops on the line where she last saw them. She stays where she
/// lands. The cannibal's spear comes down after her.
class AngryHungryWomanController : public Component {
public:
    enum class estatAngryEnum { NORMAL, SALTANT_AMUNT, SALTANT_AVALL, TERRA };

    LaneRunner runner{*this};
    /// The spear in the cannibal's hand, and the one that falls.
    Ref<Object> cannibal_llanca;
    Template llancaPrefab;

    estatAngryEnum state() const { return myEstat; }

    /// An event of her fall.
    void EstaAlTerra();

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    bool canAttack() const;
    Sequence CorrutinaPollastre();

    estatAngryEnum myEstat = estatAngryEnum::NORMAL;
    float velocitatAngryWoman = 8;
    float posicioEnZCaiguda = 0;
    bool haVistPollastre = false;
};

}  // namespace trunvale
