/*
 * Ends the race in two stages: contact with an exposed player stops the player and starts an
 * animation, and AcabarParoTemporal then creates the guard, whose own sequence finishes the job.
 */
#include "rivals/figures/HappyFamilyController.h"

#include "rivals/SecurityGuardController.h"

namespace trunvale {

void HappyFamilyController::onStart() {
    figure.start();
}

void HappyFamilyController::onStep(float /*dt*/) {
    figure.writeProgressKey();
}

void HappyFamilyController::onEnter(Object& other) {
    if (other.tag() == tags::detectorAlarma) {
        figure.myPartidaManager->MostrarAlarmaObstacle(Warning::Family, figure.position().z);
    } else if (other.tag() == tags::player) {
        if (figure.playerIsExposed()) stopPlayer();
    } else {
        Rival::burstMelon(other);
    }
}

void HappyFamilyController::AcabarParoTemporal() {
    // The x of -200 is only a starting place, as the guard's onStep moves him to the player. The
    // flag has to be set before his onStart reads it.
    world().create(securityPrefab, Vec3{-200, 0, 0}).get<SecurityGuardController>().lligatHappyFamily = true;
    world().log("s'obre el wasted");
}

void HappyFamilyController::stopPlayer() const {
    figure.myAnimator->setTrigger("colpejatTrigger");
    // SneethingController leaves a factor of 0 alone, so a sneezer cannot set the player moving
    // again.
    figure.myPartidaManager->multiplicadorVelocitatProtagonista = 0;
    figure.myPlayer->ModificarSmoothing(0);
    figure.myPlayer->myAnimator->setTrigger("haltTrigger");
}

}  // namespace trunvale
