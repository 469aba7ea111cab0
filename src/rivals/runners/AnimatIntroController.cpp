/*
 * Runs a body along x for four seconds and then removes it, with OwnLine deciding the movement
 * across. Contact with an obstacle sets a dodge speed, which the next step applies; without
 * contact the body returns to the z where it started.
 */
#include "rivals/runners/AnimatIntroController.h"

#include "run/Tags.h"

namespace trunvale {

void AnimatIntroController::onStart() {
    myRigidbody = object().get<Body>();
    line.lineaPropia = myRigidbody->position().z;
    // Out of step with the rest of the crowd.
    myAnimator->play(myAnimator->playing(), std::abs(myRigidbody->position().x));
    startSequence(CorrutinaDestruccioPersonatge());
}

void AnimatIntroController::onStep(float dt) {
    const Vec3 at = myRigidbody->position();
    // Must come before the move: it leaves a dodge's speed alone and otherwise sets the one used
    // below.
    line.headBack(at.z);
    myRigidbody->moveTo(at + Vec3{velocitatNormal, 0, line.velocitatEsquivarObstacle} * dt);
    line.estaEsquivantObstacle = false;
}

void AnimatIntroController::onStay(Object& other) {
    if (other.tag() == tags::obstacle) line.dodge(other, myRigidbody->position().z);
}

Sequence AnimatIntroController::CorrutinaDestruccioPersonatge() {
    co_await seconds(4);
    object().remove();
}

}  // namespace trunvale
