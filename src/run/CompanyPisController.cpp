/*
 * Stays on the player's drawn position for five seconds, then tells the player that the summons is
 * over and switches its object off. Slippers are thrown on request, by DispararSabatilla.
 */
#include "run/CompanyPisController.h"

#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "run/ProtagonistaController.h"
#include "store/AudioManager.h"

namespace trunvale {

void CompanyPisController::onStart() {
    myPlayer = world().find<ProtagonistaController>();
    keepUp();
    myAnimator->setTrigger("dispararTrigger");
    startSequence(CorrutinaTempsEnEscena());
}

void CompanyPisController::onFrame(float /*dt*/) {
    keepUp();
}

void CompanyPisController::keepUp() {
    object().setPosition(myPlayer->object().drawnPosition());
    companyPis_direccio->setLocalScale({myPlayer->DemanarDireccioProtagonista(), 1, 1});
}

void CompanyPisController::DispararSabatilla() {
    // The slipper starts at the x of the throwing point, but at height 0 and on the z shared with
    // the player, so the point's own height and depth do not matter.
    world().create(sabatillaPrefab, Vec3{puntDisparo->position().x, 0, object().position().z});
    world().find<AudioManager>().FerSonarAudio(sound::companyLlancament);
}

Sequence CompanyPisController::CorrutinaTempsEnEscena() {
    co_await seconds(5);
    myPlayer->AcabarInvocacio();
    object().setActive(false);
}

}  // namespace trunvale
