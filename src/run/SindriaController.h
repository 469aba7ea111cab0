#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class Animator;
class Body;

/// The watermelon: it homes on whoever was one place ahead of the player when it was thrown.
class SindriaController : public Component {
public:
    Ref<Animator> myAnimator;
    float velocitatSindria = 5;

    /// Called by the rival that it touches.
    void Explosio();

    void onStart() override;
    void onStep(float dt) override;

private:
    Ref<Body> myRigidbody;
    Ref<Object> personatgeQueAtaquem;
    bool haExplotat = false;
};

}  // namespace trunvale
