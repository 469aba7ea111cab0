/*
 * Runs until the detector touches him near a player who is free, gives an alert, and 0.9 seconds
 * later rides on the player. From then on the player decides when it ends: onStep asks whether the
 * thief is still carried and drops him when not. The alert and the load live in the player, which
 * is how several thieves keep out of each other's way.
 */
#include "rivals/runners/ThiefController.h"

#include "rivals/effects/blurMovimentRapidController.h"

namespace trunvale {

void ThiefController::onStart() {
    runner.start();
}

void ThiefController::onStep(float dt) {
    if (myEstat == estatThiefEnum::NORMAL) {
        runner.run(velocitatThief, dt);
    } else if (myEstat == estatThiefEnum::ENGANXAT) {
        object().setPosition(runner.playerPosition());
        if (!runner.myPlayer->DemanarSiTeThiefCarregat()) fallOff();
    }
    runner.writeProgressKey();
}

void ThiefController::onEnter(Object& other) {
    if (runner.mustTurnAt(other)) {
        runner.beginLaneChange(runner.position().z);
    } else if (other.tag() == tags::detector) {
        // The flag is never cleared, so he makes one attempt at most.
        if (!jaHemCridatCorrutinaEnganxar && playerIsFree()) startSequence(CorrutinaEntreAlertaIEnganxat());
    } else if (runner.meetWeapon(other)) {
        // Left pending, his alert would keep every other thief off for the rest of the race.
        if (jaHemCridatCorrutinaEnganxar && myEstat == estatThiefEnum::NORMAL) runner.myPlayer->RetirarAlertaThief();
    }
}

void ThiefController::onStay(Object& other) {
    // During the alert he is still NORMAL, so he goes on running and dodging until he jumps.
    if (myEstat == estatThiefEnum::NORMAL) runner.stay(other);
}

bool ThiefController::playerIsFree() const {
    return !runner.myPlayer->DemanarSiTeThiefCarregat() && !runner.myPlayer->DemanarSiJaHaRebutUnaAltraAlerta() &&
           !runner.playerIsImmune();
}

void ThiefController::fallOff() {
    myEstat = estatThiefEnum::CAIGUDA;
    // The body was hidden while he rode and has to be back for the fall.
    thief_cos->setActive(true);
    runner.myAnimator->setTrigger("caigudaTrigger");
    runner.play(sound::thiefCaiguda);
}

Sequence ThiefController::CorrutinaEntreAlertaIEnganxat() {
    jaHemCridatCorrutinaEnganxar = true;
    runner.myAnimator->setTrigger("alertaTrigger");
    runner.myPlayer->DonarAlertaThief();
    co_await seconds(0.9F);
    // No wait may come between this and CarregarThief: onStep drops an ENGANXAT thief as soon as
    // the player reports none carried.
    myEstat = estatThiefEnum::ENGANXAT;
    thief_cos->setActive(false);
    runner.myPlayer->CarregarThief(runner.evolved ? ProtagonistaController::evolvedThief
                                                  : myThiefSkins->DemanarQuinaSkinThief());
    // The puff and streak use the place he leaves from, since the next onStep puts him on the
    // player.
    runner.leavePuff(Puff::Skid, runner.direccio);
    Object& streak = world().create(blurMovimentRapidPrefab, runner.position());
    streak.get<blurMovimentRapidController>().DonarPosicioThief(runner.position());
    runner.play(sound::thiefSwoosh);
}

}  // namespace trunvale
