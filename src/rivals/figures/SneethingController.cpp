/*
 * Follows the race past one figure by the tags that enter and leave him. detectorVelles starts the
 * slow motion, detector marks the passing, and its leaving asks for normal speed again. Contact
 * with the player saves him; if detectorVelles leaves after a passing without that, the sneeze
 * sequence starts. The speed factors belong to the race manager, so switching him off does not
 * restore them.
 */
#include "rivals/figures/SneethingController.h"

namespace trunvale {
namespace {

// He leaves alone a speed factor of 0, which is the doing of the finish or the happy family.
void setUnlessStopped(PartidaManager& race, float factor) {
    // Each factor is tested alone: with 0 for the player and 1 for the enemies, 0.2 changes only
    // the second.
    if (race.multiplicadorVelocitatProtagonista != 0) race.multiplicadorVelocitatProtagonista = factor;
    if (race.multiplicadorVelocitatEnemics != 0) race.multiplicadorVelocitatEnemics = factor;
}

}  // namespace

void SneethingController::onStart() {
    figure.start();
}

void SneethingController::onStep(float /*dt*/) {
    figure.writeProgressKey();
    if (!figure.isLeftBehind()) return;
    // The flag is down once he has let the race go, so an ordinary passing is not restored twice.
    if (holdingTheRace) SneethingTornarNormalitat();
    figure.switchOff();
}

void SneethingController::onEnter(Object& other) {
    if (other.tag() == tags::detectorAlarma) {
        figure.myPartidaManager->MostrarAlarmaObstacle(Warning::Sneezer, figure.position().z);
    } else if (other.tag() == tags::detectorVelles && !estemEnCameraLenta) {
        figure.myPartidaManager->ComencaCameraLentaSneezing();
        estemEnCameraLenta = holdingTheRace = true;
    } else if (other.tag() == tags::player && !salvatBool) {
        beSaved();
    } else if (other.tag() == tags::detector) {
        estemPassantlo = true;
    } else if (figure.meetWeapon(other)) {
        SneethingTornarNormalitat();
    }
}

void SneethingController::onLeave(Object& other) {
    if (other.tag() == tags::detector) {
        SneethingTornarNormalitat();
    } else if (other.tag() == tags::detectorVelles && estemPassantlo && !salvatBool) {
        // Needs detector to have entered before, so a mere brush with detectorVelles brings no
        // sneeze.
        startSequence(CorrutinaTempsEsperaPerAparicioMocs());
    }
}

void SneethingController::EmoticonoDonarLesGracies() {
    figure.myPartidaManager->MostrarEmoticono(Emote::SneezingContent,
                                              figure.myPlayer->DemanarDireccioProtagonista() > 0);
}

void SneethingController::beSaved() {
    figure.myAnimator->setTrigger("colpejatTrigger");
    setUnlessStopped(*figure.myPartidaManager, 0.2F);
    salvatBool = holdingTheRace = true;
}

void SneethingController::SneethingTornarNormalitat() {
    // estemEnCameraLenta is never cleared, so this stops calls made before the slow motion, not
    // repeated ones.
    if (!estemEnCameraLenta) return;
    figure.myPartidaManager->AcabarCameraLentaSneezing();
    setUnlessStopped(*figure.myPartidaManager, 1);
    holdingTheRace = false;
}

Sequence SneethingController::CorrutinaTempsEsperaPerAparicioMocs() {
    figure.showEmote(Emote::Atchoo);
    figure.play(sound::achoo);
    co_await seconds(0.1F);
    world().create(mocsPrefab, world().findByTag(tags::mainCamera)).setLocalScale({figure.laneDirection(), 1, 1});
    co_await seconds(0.2F);
    // Immunity is tested at the end, so a player who gains it during the 0.3 seconds is spared the
    // state, though the mocs have been created.
    if (!figure.playerIsImmune()) figure.myPlayer->HasEstatColgatMocs();
}

}  // namespace trunvale
