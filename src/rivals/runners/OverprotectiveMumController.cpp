/*
 * Alternates standing and charging on a clock that runs while comptaEnrereMumBool is set. The
 * state decides her speed, whether she reports to the player and whether her touch stuns. Props
 * make her hop instead of dodge, and weapons go to burstMelon, not to the runner.
 */
#include "rivals/runners/OverprotectiveMumController.h"

namespace trunvale {

void OverprotectiveMumController::onStart() {
    runner.myAnimator->setBool("paradaBool", true);
    runner.start();
}

void OverprotectiveMumController::onStep(float dt) {
    runner.returnToOwnLine();
    if (runner.stepLaneChange(dt)) turnLine();
    // Read before stopOrCharge, so a change of state reaches her movement on the following step.
    const float speed = velocitatOverprotectiveMum();
    if (runner.myPartidaManager->comptaEnrereMumBool) stopOrCharge(dt);
    runner.switchByDistance();
    hop.step(runner, dt);
    runner.moveTo(runner.nextPosition(speed, dt));
    runner.writeProgressKey();
}

void OverprotectiveMumController::onEnter(Object& other) {
    if (runner.mustTurnAt(other)) {
        // The line still points the old way, so it stays hidden until the finished lane change
        // calls turnLine.
        liniaTerraAvis->setActive(false);
        runner.beginLaneChange(runner.position().z);
    } else if (other.tag() == tags::player) {
        if (isCharging() && runner.playerIsExposed()) runner.myPlayer->HasEstatStunnejat();
    } else {
        Rival::burstMelon(other);
    }
}

void OverprotectiveMumController::onStay(Object& other) {
    if (other.tag() == tags::obstacle) {
        runner.line.estaEsquivantObstacle = true;
        // A prop she merely brushes past doesn't make her hop.
        if (OwnLine::isInTheWay(other, runner.position().z)) hop.estaSaltant = true;
    } else if (other.tag() == tags::detector && isCharging()) {
        runner.reportToPlayer();
    }
}

float OverprotectiveMumController::velocitatOverprotectiveMum() const {
    if (!isCharging()) return 0;
    return runner.canviantCarril ? velocitatQuanCorre_canviCarril : velocitatQuanCorre;
}

void OverprotectiveMumController::stopOrCharge(float dt) {
    comptadorTemps += dt;
    if (comptadorTemps >= (isCharging() ? duracioAtac : duracioParada)) {
        myEstat = isCharging() ? estatMumEnum::PARADA : estatMumEnum::CORRENT;
        comptadorTemps = 0;
        liniaTerraAvis->setActive(isCharging());
        runner.myAnimator->setBool("paradaBool", !isCharging());
    }
    // With a stop of 3.8 seconds, the wind-up runs from 2.8. On the step that starts the charge
    // this is already false, which ends it.
    const bool aboutToCharge = !isCharging() && comptadorTemps >= duracioParada - windUpDuration;
    // exchange stores the new value and returns the old, so the animator is told only on a change.
    if (aboutToCharge != std::exchange(windingUp, aboutToCharge)) runner.myAnimator->setBool("windUpBool", windingUp);
}

void OverprotectiveMumController::turnLine() const {
    liniaTerraAvis->setLocalRotation({liniaTerraAvis->localRotation().x, 0, runner.direccio < 0 ? 180 : 0});
    liniaTerraAvis->setActive(true);
}

}  // namespace trunvale
