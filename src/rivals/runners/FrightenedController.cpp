/*
 * Reacts to two contacts: detectorVelles starts a timed sprint, once, and the player's touch stops
 * him unless he is evolved. The sprint is a countdown added to the base speed in onStep, and a
 * base speed of zero is itself the mark of shock that isInShock reads.
 */
#include "rivals/runners/FrightenedController.h"

#include "rivals/effects/DesinfectantController.h"

namespace trunvale {

void FrightenedController::onStart() {
    runner.start();
}

void FrightenedController::onStep(float dt) {
    // A fright gives 8 + 3 = 11 for two seconds. Shock during the sprint still leaves him the 3
    // until the time runs out.
    if (estaEsprintant()) tempsRestantSprint -= dt;
    const float velocitatSprint = estaEsprintant() ? velocitatSprintNormal : 0;
    runner.step(velocitatSprint + velocitatFrightened, dt);
}

void FrightenedController::onEnter(Object& other) {
    runner.enter(other);
    if (other.tag() == tags::detectorVelles) {
        // An invincible player doesn't use up his one fright.
        if (!jaHaEstatEspantat && !runner.myPlayer->DemanarSiEsInvencible()) takeFright();
    } else if (other.tag() == tags::player && !runner.evolved) {
        goIntoShock();
    }
}

void FrightenedController::onStay(Object& other) {
    // Standing beside a wide prop, he would otherwise shut the only way round it.
    const bool stoppedForGood = isInShock() && !estaEsprintant();
    if (other.tag() == tags::obstacle || !stoppedForGood) runner.stay(other);
}

void FrightenedController::takeFright() {
    runner.play(sound::frightenedSusto);
    runner.myAnimator->setTrigger("alertaTrigger");
    jaHaEstatEspantat = true;
    tempsRestantSprint = sprintDuration;
}

void FrightenedController::goIntoShock() {
    runner.play(sound::frightenedCrit);
    runner.myPlayer->FerAnimacioGolpejar();
    runner.myAnimator->setBool("shockBool", true);
    velocitatFrightened = 0;
}

void FrightenedController::spray(bool endavant) const {
    const float distanciaOnApareixFumDesinfectant = runner.evolved ? 2.0F : 1.1F;
    // With direccio -1, spraying behind gives side +1, so the nozzle sits 1.1 further along +x, or
    // 2 for the evolved one.
    const float side = endavant ? runner.direccio : -runner.direccio;
    const Vec3 nozzle = runner.position() + Vec3{side * distanciaOnApareixFumDesinfectant, 0, 0};
    Object& puff = world().create(desinfectantPrefab, nozzle);
    puff.get<DesinfectantController>().DesinfectantVaEndavant(endavant, runner.direccio > 0);
}

}  // namespace trunvale
