#pragma once

#include "rivals/LaneRunner.h"
#include "run/LevelBuilder.h"
#include "skins/Skins.h"

namespace trunvale {

/// Turns devil when the player comes near, spins from shelf to shelf, and can be knocked out while she is dizzy.
class EvilOldLadyController : public Component {
public:
    enum class estatOldLadyEnum { NORMAL, MODODIABLO, ATACGIRATORI, STUNNED, MORTA };

    LaneRunner runner{*this};
    bool esUnEnemicQueAtaca = true;
    /// The reach of her whirlwind.
    Ref<Object> evilOldLady_giravoltaCollider;
    /// The wheelchair needs none of these three.
    Template evilOldLady_aplastadaAvallPrefab, evilOldLady_aplastadaAmuntPrefab;
    Ref<EvilOldLadySkins> myEvilOldLadySkins;

    estatOldLadyEnum state() const { return myEstat; }

    // Events of her clips.
    void ComencarAtacGiratori();
    void InstantiarFumDerrapesEvolved();

    void MortPersonatge() const { runner.switchOff(); }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatOldLady = 11, velocitatAtacGiratoriEvilNormal = 15;
    static constexpr float duracioAtacGiratori = 2, stunDuration = 3;

    void steerSpin();
    void meetPlayer();
    void leaveSquashedFigure() const;
    Sequence CorrutinaAtacGiratori();
    Sequence CorrutinaStunned();

    const LevelBuilder* myNivellManager = nullptr;
    estatOldLadyEnum myEstat = estatOldLadyEnum::NORMAL;
    float direccioAtacGiratori = -1;
    float velocitatAtacGiratoriActual = 0;
};

}  // namespace trunvale
