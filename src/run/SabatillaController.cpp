/*
 * Flies the slipper along x at a fixed speed, in the direction the player is running at each step,
 * and removes it after half a second.
 */
#include "run/SabatillaController.h"

#include "platform/physics/Body.h"
#include "platform/scene/World.h"
#include "run/ProtagonistaController.h"

namespace trunvale {

void SabatillaController::onStart() {
    // Needed before CanviarDireccioSabatilla(), which reads the player's direction to mirror the
    // picture.
    myPlayer = world().find<ProtagonistaController>();
    myRigidbody = object().get<Body>();
    CanviarDireccioSabatilla();
    startSequence(TempsVidaCorrutina());
}

void SabatillaController::onStep(float dt) {
    const float speed = velocitatSabatilla * myPlayer->DemanarDireccioProtagonista();
    myRigidbody->moveTo(myRigidbody->position() + Vec3{speed * dt, 0, 0});
}

void SabatillaController::CanviarDireccioSabatilla() const {
    sabatilla_direccio->setLocalScale({myPlayer->DemanarDireccioProtagonista(), 1, 1});
}

Sequence SabatillaController::TempsVidaCorrutina() {
    co_await seconds(0.5F);
    object().remove();
}

}  // namespace trunvale
