#pragma once

#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "rivals/OwnLine.h"

namespace trunvale {

/// A rival's double in the stampede that opens a race. It runs straight on, round any prop, and is soon gone.
class AnimatIntroController : public Component {
public:
    Ref<Animator> myAnimator;

    void onStart() override;
    void onStep(float dt) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatNormal = 11;

    Sequence CorrutinaDestruccioPersonatge();

    Ref<Body> myRigidbody;
    OwnLine line;
};

}  // namespace trunvale
