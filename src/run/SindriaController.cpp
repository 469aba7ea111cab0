/*
 * Homes on one target until it bursts. The start fetches the body and the target, each step moves
 * the body straight towards that target, and Explosio sets haExplotat, which ends the movement
 * while the object waits to be removed.
 */
#include "run/SindriaController.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/scene/World.h"
#include "run/PartidaManager.h"
#include "store/AudioManager.h"

namespace trunvale {

void SindriaController::onStart() {
    myRigidbody = object().get<Body>();
    // Asked once, so a later change of places does not change the target.
    personatgeQueAtaquem = world().find<PartidaManager>().DemanarPersonatgeQueVaDavant();
}

void SindriaController::onStep(float dt) {
    if (haExplotat) return;
    if (!personatgeQueAtaquem) {
        world().log("hem eliminat sindria pero no hauria d'haver set aixi");
        object().remove();
        return;
    }
    const Vec3 from = myRigidbody->position();
    const Vec3 vectorDireccioNormalitzat = direction(personatgeQueAtaquem->position() - from);
    myRigidbody->moveTo(from + vectorDireccioNormalitzat * velocitatSindria * dt);
}

void SindriaController::Explosio() {
    myAnimator->setTrigger("explosioTrigger");
    world().find<AudioManager>().FerSonarAudio(sound::explosioSindria);
    haExplotat = true;
    object().removeAfter(0.4F);
}

}  // namespace trunvale
