/*
 * Moves a body along x at the speed chosen by DesinfectantVaEndavant, and removes the object after
 * one second.
 */
#include "rivals/effects/DesinfectantController.h"

#include "platform/scene/Object.h"

namespace trunvale {

// Without this call the speed stays 5, towards positive x; backwards and to the left it is -2.
void DesinfectantController::DesinfectantVaEndavant(bool endavant, bool direccioDreta) {
    const float speed = endavant ? 10 : 2;
    velocitatDesinfectant = direccioDreta ? speed : -speed;
}

void DesinfectantController::onStart() {
    myRigidbody = object().get<Body>();
    startSequence(TempsVidaCorrutina());
}

void DesinfectantController::onStep(float dt) {
    myRigidbody->moveTo(myRigidbody->position() + Vec3{velocitatDesinfectant * dt, 0, 0});
}

Sequence DesinfectantController::TempsVidaCorrutina() {
    co_await seconds(1);
    object().remove();
}

}  // namespace trunvale
