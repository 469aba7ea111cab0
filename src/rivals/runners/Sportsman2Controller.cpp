/*
 * Waits in NORMAL for the detector, jumps to the player's line, strikes, and becomes open to a
 * knockdown in JAHAPICAT. CorrutinaPicar decides between another strike and that state, and onStep
 * carries him forward in those two states alone.
 */
#include "rivals/runners/Sportsman2Controller.h"

namespace trunvale {

void Sportsman2Controller::onStart() {
    runner.restsWhenFar = false;
    runner.start();
}

void Sportsman2Controller::onStep(float dt) {
    runner.returnToOwnLine();
    runner.stepLaneChange(dt);
    if (myEstat == estatSportsmanEnum::NORMAL || myEstat == estatSportsmanEnum::JAHAPICAT) {
        runner.moveTo(runner.nextPosition(velocitatSportsman + velocitatAvancar, dt));
    }
    runner.writeProgressKey();
}

void Sportsman2Controller::onEnter(Object& other) {
    if (other.tag() == tags::detector) {
        if (myEstat == estatSportsmanEnum::NORMAL && !runner.eitherIsTurning() && !runner.playerIsImmune()) strike();
    } else if (other.tag() == tags::player) {
        if (myEstat == estatSportsmanEnum::JAHAPICAT) beKnockedDown();
    } else if (other.tag() != tags::tomates) {
        // Tomatoes are held back from the runner, along with the two contacts handled above.
        runner.enter(other);
    }
}

void Sportsman2Controller::onStay(Object& other) {
    // Lying beside a wide prop, he would otherwise shut the only way round it.
    if (myEstat != estatSportsmanEnum::MORT) runner.stay(other);
}

void Sportsman2Controller::strike() {
    runner.showEmote(Emote::SportsXulo);
    // His own line moves with him. If it kept the old value, returnToOwnLine would work towards a
    // line he has left.
    runner.line.lineaPropia = runner.playerPosition().z;
    runner.myRigidbody->placeAt({runner.position().x, 0, runner.line.lineaPropia});
    runner.myAnimator->setTrigger("atacTrigger");
    runner.play(sound::sportsSiu);
    runner.myPlayer->HasEstatStunnejat();
    startSequence(CorrutinaPicar());
}

void Sportsman2Controller::beKnockedDown() {
    runner.myPlayer->FerAnimacioGolpejar();
    runner.myAnimator->setTrigger("caigudaTrigger");
    runner.showEmote(Emote::SportsEnfadat);
    runner.play(sound::sportsCaiguda);
    myEstat = estatSportsmanEnum::MORT;
}

Sequence Sportsman2Controller::CorrutinaPicar() {
    myEstat = estatSportsmanEnum::PICANT;
    co_await seconds(0.2F);
    ++numeroDeCopsQueThaPicat;
    // The evolved one's first blow makes the count 1 and puts him back in NORMAL; the second makes
    // it 2 and gives JAHAPICAT. Anyone else gets there after one.
    const bool strikesAgain = runner.evolved && numeroDeCopsQueThaPicat < 2;
    myEstat = strikesAgain ? estatSportsmanEnum::NORMAL : estatSportsmanEnum::JAHAPICAT;
}

}  // namespace trunvale
