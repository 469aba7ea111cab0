#pragma once

#include "rivals/Hop.h"
#include "rivals/LaneRunner.h"

namespace trunvale {

/// Stands and charges by turns, over every prop and through every weapon. A line on the floor shows her path.
class OverprotectiveMumController : public Component {
public:
    enum class estatMumEnum { PARADA, CORRENT };

    LaneRunner runner{*this};
    /// Lies flat, and points towards +x until it is turned about its z axis.
    Ref<Object> liniaTerraAvis;

    estatMumEnum state() const { return myEstat; }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatQuanCorre = 19, velocitatQuanCorre_canviCarril = 11;
    static constexpr float duracioAtac = 5.5F, duracioParada = 3.8F;
    /// For this last part of a stop she paws the ground.
    static constexpr float windUpDuration = 1;

    bool isCharging() const { return myEstat == estatMumEnum::CORRENT; }
    float velocitatOverprotectiveMum() const;
    void stopOrCharge(float dt);
    void turnLine() const;

    Hop hop;
    estatMumEnum myEstat = estatMumEnum::PARADA;
    float comptadorTemps = 0;
    bool windingUp = false;
};

}  // namespace trunvale
