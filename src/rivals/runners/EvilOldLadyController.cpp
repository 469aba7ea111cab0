/*
 * Drives a cycle held in myEstat: contact with detectorVelles sets off the devil clip, an event of
 * her clips starts the spin, and the spin ends in a stun, after which she is NORMAL again unless
 * the player has knocked her out. onStep works out the sideways speed in steerSpin before it moves
 * her, so both belong to the same step. The sequences wait while contacts go on changing the
 * state, which is why they look at it again when they wake.
 */
#include "rivals/runners/EvilOldLadyController.h"

namespace trunvale {
namespace {

/// How far to either side of the lane's centre she spins.
constexpr float spinReach = 2.5F;
/// There is no shelving to be squashed against this near to either end of the shop.
constexpr float openEnd = 10;

}  // namespace

void EvilOldLadyController::onStart() {
    runner.start();
    myNivellManager = &world().find<LevelBuilder>();
    direccioAtacGiratori = world().random().below(0, 2) == 0 ? -1 : 1;
}

void EvilOldLadyController::onStep(float dt) {
    if (myEstat != estatOldLadyEnum::ATACGIRATORI) runner.returnToOwnLine();
    runner.stepLaneChange(dt);
    steerSpin();
    runner.switchByDistance();
    // The spin is added on top of the runner's own step, so she keeps advancing while she sweeps
    // sideways. At 15 units a second, a dt of 0.02 shifts z by 0.3.
    runner.moveTo(runner.nextPosition(velocitatOldLady, dt) + Vec3{0, 0, velocitatAtacGiratoriActual * dt});
    runner.writeProgressKey();
}

void EvilOldLadyController::onEnter(Object& other) {
    runner.enter(other);
    if (other.tag() == tags::player) meetPlayer();
}

void EvilOldLadyController::onStay(Object& other) {
    if (myEstat != estatOldLadyEnum::ATACGIRATORI) runner.stay(other);
    // Stays in contact repeat, but leaving NORMAL here means the trigger and the laugh go off once
    // per cycle.
    if (other.tag() == tags::detectorVelles && myEstat == estatOldLadyEnum::NORMAL && esUnEnemicQueAtaca) {
        runner.myAnimator->setTrigger("devilTrigger");
        myEstat = estatOldLadyEnum::MODODIABLO;
        runner.play(sound::risaMalefica);
    }
}

void EvilOldLadyController::ComencarAtacGiratori() {
    runner.play(sound::giroEvil);
    runner.myAnimator->setBool("giravoltaBool", true);
    evilOldLady_giravoltaCollider->setActive(true);
    startSequence(CorrutinaAtacGiratori());
}

void EvilOldLadyController::InstantiarFumDerrapesEvolved() {
    runner.leavePuff(Puff::Skid, runner.direccio);
}

void EvilOldLadyController::steerSpin() {
    if (myEstat != estatOldLadyEnum::ATACGIRATORI) {
        velocitatAtacGiratoriActual = 0;
    } else if (runner.canviantCarril) {
        // A lane change cuts the spin short, without waiting for duracioAtacGiratori.
        startSequence(CorrutinaStunned());
    } else {
        velocitatAtacGiratoriActual = direccioAtacGiratori * velocitatAtacGiratoriEvilNormal;
        if ((runner.position().z - runner.lineaActual) * direccioAtacGiratori > spinReach) {
            direccioAtacGiratori = -direccioAtacGiratori;
            runner.play(sound::giroEvil);
        }
    }
}

void EvilOldLadyController::meetPlayer() {
    if (myEstat == estatOldLadyEnum::ATACGIRATORI && !runner.playerIsImmune()) {
        runner.myPlayer->HasEstatPicat(direccioAtacGiratori);
    } else if (myEstat == estatOldLadyEnum::STUNNED && !runner.myPlayer->DemanarSiEstaAmagat()) {
        runner.myPlayer->FerAnimacioGolpejar();
        runner.play(sound::punch);
        myEstat = estatOldLadyEnum::MORTA;
        if (!runner.evolved) leaveSquashedFigure();
        runner.leavePuff(Puff::OldLady, runner.direccio);
        MortPersonatge();
    }
}

/// She flies a little way on, into the shelving on the side away from the player.
void EvilOldLadyController::leaveSquashedFigure() const {
    const Vec3 at = runner.position();
    const float playerZ = runner.playerPosition().z;
    // With the end wall at 200, x must lie between 10 and 190. An equal z leaves no side to throw
    // her to, so no figure is made then either.
    if (at.x <= openEnd || at.x >= myNivellManager->DemanarPosicioParetFinal() - openEnd || playerZ == at.z) return;

    const bool avall = playerZ > at.z;
    const float x = at.x + runner.direccio * 3;
    Object& figure =
        avall ? world().create(evilOldLady_aplastadaAvallPrefab, Vec3{x, 0.94F, runner.lineaActual - 3.376F})
              : world().create(evilOldLady_aplastadaAmuntPrefab, Vec3{x, 0.183F, runner.lineaActual + 3.28F});
    figure.setLocalRotation({avall ? 45 : 23, 0, 0});
    figure.get<EvilAplastadaSkins>().CanviarSkin(avall, myEvilOldLadySkins->DemanarQuinaSkinEvil());
}

Sequence EvilOldLadyController::CorrutinaAtacGiratori() {
    // While she spins, onStep and onStay pass over returnToOwnLine and runner.stay, so a dodge
    // speed left from before is cleared here first.
    runner.line.velocitatEsquivarObstacle = 0;
    myEstat = estatOldLadyEnum::ATACGIRATORI;
    co_await seconds(duracioAtacGiratori);
    // A lane change may already have stunned her, or the player knocked her out, during the wait.
    if (myEstat == estatOldLadyEnum::ATACGIRATORI) startSequence(CorrutinaStunned());
}

Sequence EvilOldLadyController::CorrutinaStunned() {
    myEstat = estatOldLadyEnum::STUNNED;
    runner.myAnimator->setBool("giravoltaBool", false);
    evilOldLady_giravoltaCollider->setActive(false);
    runner.myAnimator->setBool("stunnedBool", true);
    co_await seconds(stunDuration);
    runner.myAnimator->setBool("stunnedBool", false);
    // MORTA has to survive the end of the stun. Back in NORMAL, she can turn devil again.
    if (myEstat == estatOldLadyEnum::STUNNED) myEstat = estatOldLadyEnum::NORMAL;
}

}  // namespace trunvale
