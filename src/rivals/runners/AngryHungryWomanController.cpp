/*
 * Moves her according to her state. Under NORMAL she runs her lane, until contact with a detector
 * starts the sequence that takes her through SALTANT_AMUNT to SALTANT_AVALL. In both of these
 * onStep places her at the player's x and y, but the second keeps the last z. EstaAlTerra, which
 * is not part of the sequence, sets TERRA, and from then on onStep no longer moves her.
 */
#include "rivals/runners/AngryHungryWomanController.h"

namespace trunvale {

void AngryHungryWomanController::onStart() {
    runner.start();
}

void AngryHungryWomanController::onStep(float dt) {
    if (myEstat == estatAngryEnum::NORMAL) {
        runner.run(velocitatAngryWoman, dt);
    } else if (myEstat != estatAngryEnum::TERRA) {
        const Vec3 player = runner.playerPosition();
        if (myEstat == estatAngryEnum::SALTANT_AMUNT) posicioEnZCaiguda = player.z;
        object().setPosition({player.x, player.y, posicioEnZCaiguda});
    }
    runner.writeProgressKey();
}

void AngryHungryWomanController::onEnter(Object& other) {
    if (runner.mustTurnAt(other)) {
        runner.beginLaneChange(runner.position().z);
    } else if (other.tag() == tags::detector) {
        if (canAttack()) startSequence(CorrutinaPollastre());
    } else if (other.tag() == tags::player) {
        // Only the fall stuns: contact while she runs or lies on the ground does nothing here.
        if (myEstat == estatAngryEnum::SALTANT_AVALL && !runner.playerIsImmune()) runner.myPlayer->HasEstatStunnejat();
    }
}

void AngryHungryWomanController::onStay(Object& other) {
    // Lying beside a wide prop, she would otherwise shut the only way round it.
    if (myEstat != estatAngryEnum::TERRA) runner.stay(other);
    runner.meetWeapon(other);
}

void AngryHungryWomanController::EstaAlTerra() {
    myEstat = estatAngryEnum::TERRA;
    runner.play(sound::aplastament);
    if (runner.evolved) world().create(llancaPrefab, runner.position());
}

bool AngryHungryWomanController::canAttack() const {
    // A refusal leaves haVistPollastre false, so a later detector contact can still start the
    // attack.
    return !haVistPollastre && !runner.eitherIsTurning() && !runner.playerIsImmune();
}

Sequence AngryHungryWomanController::CorrutinaPollastre() {
    // Set before the first wait and never cleared, so she attacks once at most.
    haVistPollastre = true;
    runner.myAnimator->setTrigger("alertaTrigger");
    runner.play(sound::angrySorpresa);
    if (!runner.evolved) runner.myPlayer->FerAnimacioPollastre();
    co_await seconds(0.5F);
    // The state is still NORMAL, so she runs at 11 instead of 8 for the 1.2 seconds or so before
    // the leap.
    velocitatAngryWoman += 3;
    co_await seconds(0.5F);
    runner.myAnimator->setTrigger("saltTrigger");
    co_await seconds(0.7F);
    myEstat = estatAngryEnum::SALTANT_AMUNT;
    // Set here too, since a slow frame can hold the whole of the next wait without a step.
    posicioEnZCaiguda = runner.playerPosition().z;
    co_await seconds(0.05F);
    runner.myAnimator->setTrigger("caigudaTrigger");
    if (runner.evolved) cannibal_llanca->setActive(false);
    myEstat = estatAngryEnum::SALTANT_AVALL;
}

}  // namespace trunvale
