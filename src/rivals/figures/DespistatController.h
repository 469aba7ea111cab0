#pragma once

#include "rivals/AisleFigure.h"

namespace trunvale {

/// The absent-minded shopper, who stuns the player the first time they run into him.
class DespistatController : public Component {
public:
    AisleFigure figure{*this};
    Ref<Object> despistat_cosNormal, despistat_cosColpejat;

    // Events of his stagger.
    void CanviarCos();
    void EmoticonoLook();

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;

private:
    void collide();

    bool jaHasXocat = false;
};

}  // namespace trunvale
