#pragma once

#include "rivals/AisleFigure.h"

namespace trunvale {

/// Running into the happy family ends the race: the player is stopped dead and the guard is called.
class HappyFamilyController : public Component {
public:
    AisleFigure figure{*this};
    Template securityPrefab;

    /// An event of their outrage.
    void AcabarParoTemporal();

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;

private:
    void stopPlayer() const;
};

}  // namespace trunvale
