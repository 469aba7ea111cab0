#pragma once

#include "rivals/AisleFigure.h"

namespace trunvale {

/// The miser. Run into, he falls over and spills his coins in the player's way.
class AvarController : public Component {
public:
    AisleFigure figure{*this};
    Template monedesPrefab;

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;

private:
    void fall();

    bool jaHaCaigut = false;
};

}  // namespace trunvale
