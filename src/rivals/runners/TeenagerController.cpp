/*
 * Goes from zigzag to fuming to pursuit as myEstat changes, and back to NORMAL through calmDown. A
 * touch starts the anger, and the first contact during pursuit starts the hold, in which onStep
 * pins her to the player. After the hold a dazed spell keeps a new touch from angering her. A turn
 * at the end of a lane also calms her.
 */
#include "rivals/runners/TeenagerController.h"

namespace trunvale {

void TeenagerController::onStart() {
    runner.restsWhenFar = false;
    runner.line.returnSpeed = velocitatEsquivarObstacleTeenOGoddess;
    runner.start();
}

void TeenagerController::onStep(float dt) {
    if (myEstat != estatTeenagerEnum::PERSEGUINT) {
        // The zigzag clock stands still during a lane change, so lineaPropia isn't moved under it.
        if (!runner.canviantCarril) zigzag(dt);
        hop.step(runner, dt);
        runner.run(velocitatTeenager, dt);
    } else if (jaAtacaAlProta) {
        runner.myRigidbody->moveTo(runner.playerPosition());
    } else {
        runner.chase(runner.playerPosition(), velocitatPerseguir, dt);
    }
    runner.writeProgressKey();
}

void TeenagerController::onEnter(Object& other) {
    if (runner.mustTurnAt(other)) calmDown();
    runner.enter(other);
    if (other.tag() == tags::player && takesOffence()) startSequence(CorrutinaTempsAbansPerseguir());
}

void TeenagerController::onStay(Object& other) {
    const bool chasing = myEstat == estatTeenagerEnum::PERSEGUINT;
    if (other.tag() == tags::obstacle) {
        if (OwnLine::isInTheWay(other, runner.position().z)) hop.estaSaltant = true;
    } else if (other.tag() == tags::detector && !chasing) {
        runner.reportToPlayer();
    } else if (other.tag() == tags::player && chasing) {
        runner.myPlayer->EtFanAnarLentPerFruites();
        // Contact repeats while she hangs on, and the flag keeps it from starting a new hold each
        // time.
        if (!jaAtacaAlProta) startSequence(CorrutinaTempsAtacant());
    }
}

void TeenagerController::zigzag(float dt) {
    comptadorTempsCanviLineaPropia += dt;
    if (comptadorTempsCanviLineaPropia <= tempsEntreCanvisLinea) return;
    if (myEstat == estatTeenagerEnum::NORMAL) CanviLineaPropia();
    // The clock restarts even when she is fuming and the line stays put, so the next swing waits a
    // full interval.
    comptadorTempsCanviLineaPropia = 0;
}

void TeenagerController::CanviLineaPropia() {
    constexpr float swing = 2.6F;
    float& lineaPropia = runner.line.lineaPropia;
    // From lineaActual 4 with her own line also at 4, she goes to 1.4, then 6.6, then 1.4 again.
    lineaPropia = runner.lineaActual + (lineaPropia >= runner.lineaActual ? -swing : swing);
}

bool TeenagerController::takesOffence() const {
    return myEstat == estatTeenagerEnum::NORMAL && !atontada && !runner.eitherIsTurning() && runner.playerIsExposed();
}

void TeenagerController::calmDown() {
    myEstat = estatTeenagerEnum::NORMAL;
    runner.myAnimator->setBool("atacMansBool", false);
    runner.myAnimator->setBool("enganxadaBool", false);
}

Sequence TeenagerController::CorrutinaTempsAbansPerseguir() {
    runner.showEmote(Emote::TeenEnfadada);
    runner.play(sound::teenCrit);
    myEstat = estatTeenagerEnum::ENFADADA;
    runner.myAnimator->setBool("atacMansBool", true);
    co_await seconds(2);
    // A turn during the two seconds may have calmed her, and then no pursuit follows.
    if (myEstat == estatTeenagerEnum::ENFADADA) myEstat = estatTeenagerEnum::PERSEGUINT;
}

Sequence TeenagerController::CorrutinaTempsAtacant() {
    jaAtacaAlProta = true;
    runner.myAnimator->setBool("enganxadaBool", true);
    runner.play(sound::teenAtac);
    co_await seconds(tempsAtacant);
    calmDown();
    jaAtacaAlProta = false;
    startSequence(CorrutinaTempsAtontada());
}

// She lets go while still beside the player, so takesOffence refuses for two seconds, which gives
// them time to get away.
Sequence TeenagerController::CorrutinaTempsAtontada() {
    atontada = true;
    co_await seconds(2);
    atontada = false;
}

}  // namespace trunvale
