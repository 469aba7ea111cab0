#pragma once

#include "rivals/LaneRunner.h"

namespace trunvale {

/// Jumps into the line of whoever tries to pass him and strikes; only then can he be knocked down.
/// The bodybuilder strikes twice.
class Sportsman2Controller : public Component {
public:
    enum class estatSportsmanEnum { NORMAL, PICANT, JAHAPICAT, MORT };

    LaneRunner runner{*this};
    /// On top of his usual speed.
    float velocitatAvancar = 0;

    estatSportsmanEnum state() const { return myEstat; }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatSportsman = 11;

    void strike();
    void beKnockedDown();
    Sequence CorrutinaPicar();

    estatSportsmanEnum myEstat = estatSportsmanEnum::NORMAL;
    int numeroDeCopsQueThaPicat = 0;
};

}  // namespace trunvale
