#pragma once

#include "rivals/LaneRunner.h"

namespace trunvale {

/// Weaves along with his eyes on his phone. If the player makes him drop it, he gets ahead of them and explodes;
/// the evolved one then breathes fire as well.
class NerdKidController : public Component {
public:
    enum class estatNerdKidEnum { NORMAL, EXPLOTANT, MORT };

    LaneRunner runner{*this};
    Ref<Object> puntCaigudaMobil;
    Template mobilTrencatPrefab, explosioPrefab, llamaradaPrefab;

    estatNerdKidEnum state() const { return myEstat; }

    // Events of his tantrum.
    void InstantiateMobilTrencat();
    void InstantiateExplosio();

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatNerdKid = 11, velocitatPerseguir = 15;
    static constexpr float amplitudSinus = 1, frequenciaSinus = 10;

    void weave(float dt);
    void avoid(const Object& prop);
    void restartWeaving();
    void dropPhone();
    void burnPlayer() const;
    Sequence CorrutinaLlamarada();

    Ref<Object> myCamera;
    estatNerdKidEnum myEstat = estatNerdKidEnum::NORMAL;
    bool faMovimentSinusoidal = true;
    float tempsSinus = 0;
};

}  // namespace trunvale
