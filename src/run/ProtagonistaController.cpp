/*
 * Drives the player from the countdown to the goal. Control is given when the countdown ends, and
 * from then on each step moves him, updates the key the ranking sorts by and lets the sprint speed
 * fade. Turbo and hiding exclude each other when their buttons are pressed. The final stretch
 * forces the turbo and turns presses into extra speed, and finish hands over to PartidaManager.
 */
#include "run/ProtagonistaController.h"

#include <fmt/core.h>

#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "run/CameraController.h"
#include "run/DistanciaALaMeta.h"
#include "run/Lanes.h"
#include "run/LevelBuilder.h"
#include "run/PartidaManager.h"
#include "store/AudioManager.h"

namespace trunvale {
namespace {

/// A touch at this fraction of the screen's height steers to the lane's centre line.
constexpr float restingTouchHeight = 0.5047F;
constexpr float tempsEntreActualitzacionsSpeedText = 0.1F;
// Lost per second, so the presses must add more than 5 per second for the sprint to build up.
constexpr float acceleracioALaQueDisminueixVelocitatSprintFinal = 5;
constexpr float emptyDialDegrees = 147;

}  // namespace

void ProtagonistaController::onStart() {
    myRigidbody = object().get<Body>();
    myDistanciaALaMeta = object().get<DistanciaALaMeta>();
    myCamera = world().find<CameraController>();
    myPartidaManager = world().find<PartidaManager>();
    myAudioManager = world().find<AudioManager>();
    myNivellManager = &world().find<LevelBuilder>();

    // Stands in for a finger until the first touch, at the height that steers to the middle of the
    // lane.
    myTouch = {500, world().screenSize.y * restingTouchHeight};
    tempsQueFaltaActualitzacioSpeedText = tempsEntreActualitzacionsSpeedText;
    mphString = world().find<DadesGuardadesManager>().text("run.speedUnit");
    instruments.speedText->setText("0" + mphString);
    startSequence(CorrutinaComptaEnreraInici());
}

Sequence ProtagonistaController::CorrutinaComptaEnreraInici() {
    myAnimator->play("protagonista_animPeus");
    co_await seconds(3);
    // The race can be left during either wait. Without these checks the countdown would go on to
    // give control back to a player who has been stopped.
    if (stoppedForGood) co_return;
    myPartidaManager->MostrarEmoticono(Emote::GoGetThem, true);
    myAudioManager->FerSonarAudio(sound::protagonistaCritPrincipi);
    co_await seconds(1);
    if (stoppedForGood) co_return;
    myPartidaManager->JaPodemCrearRanking();
    myAnimator->setBool("corrent", true);
    giveControl();
}

// The movement comes before the progress key, so that the ranking sees this step's position and
// lane.
void ProtagonistaController::onStep(float dt) {
    if (canviantCarril) changeLane(dt);
    if (personatgeEsControlable) {
        run(dt);
        showSpeed(dt);
    }
    myDistanciaALaMeta->distanciaRecorreguda = lanes::progressKey(lineaActual, myRigidbody->position().x);
    clearEyes(dt);
    if (estasCarregantThief) countShakes();
    // From a sprint speed of 3, a step of 0.02 s leaves 2.9. It stops at zero and never pulls the
    // player back.
    velocitatSprintFinal = std::max(0.0F, velocitatSprintFinal - acceleracioALaQueDisminueixVelocitatSprintFinal * dt);
    showSprintDial();
}

void ProtagonistaController::ApretarBotoTurbo() {
    // A press while hiding is ignored, and is not remembered for when the hiding ends.
    if (!estasAmagat) estaFentTurbo = true;
}

void ProtagonistaController::DeixarAnarTurbo() {
    estaFentTurbo = false;
    turbo->setActive(false);
}

void ProtagonistaController::ApretarBotoAmagarse() {
    if (estaFentTurbo) return;
    setHidden(true);
    myAudioManager->FerSonarAudio(sound::cartoonPop);
}

void ProtagonistaController::DeixarAnarAmagarse() {
    setHidden(false);
    myAudioManager->FerSonarAudio(sound::cartoonPop);
}

void ProtagonistaController::ApretarBotoKeepPressing() {
    // The cap also keeps the dial in range, as it shows the speed as a fraction of this maximum.
    velocitatSprintFinal = std::min(velocitatSprintFinal + velocitatQueSumesPerPulsacio, velocitatMaximaSprintFinal);
}

void ProtagonistaController::setHidden(bool hidden) {
    estasAmagat = hidden;
    myAnimator->setBool("estaAmagat", hidden);
}

void ProtagonistaController::beginFinalStretch() {
    myPartidaManager->MostrarEmoticono(Emote::SprintFinal, direccio > 0);
    // This lets go of a held turbo button, so the turbo is forced only afterwards.
    myPartidaManager->ActivarBotoKeepPressing();
    // Set directly and not through ApretarBotoTurbo, which would refuse it to a player who is
    // hiding; setHidden then brings him out.
    estaFentTurbo = true;
    invencible = true;
    dropThief();
    setHidden(false);
    myAnimator->setTrigger("embranzidaTrigger");
    myAnimator->setInteger("idleInt", 2);
    world().log("hem ficat idle 2");
    vermellCara->setActive(true);
}

// The player is stopped, set at the checkout and put back to standing before HemArribatALaMeta
// starts the finish animation on the same animator.
void ProtagonistaController::finish() {
    stopForGood();
    myRigidbody->placeAt(myNivellManager->DemanarPosicioCarregarMeta());
    vermellCara->setActive(false);
    turbo->setActive(false);
    myAnimator->setInteger("idleInt", 0);
    myAnimator->setBool("corrent", false);
    myPartidaManager->HemArribatALaMeta();
}

// Taking control away is not enough during the countdown, which would hand it over later; the flag
// is what the countdown checks.
void ProtagonistaController::stopForGood() {
    stoppedForGood = true;
    personatgeEsControlable = canviantCarril = false;
}

// Rewrites the text about ten times a second, however short the steps are, so that the digits can
// be read.
void ProtagonistaController::showSpeed(float dt) {
    tempsQueFaltaActualitzacioSpeedText -= dt;
    if (tempsQueFaltaActualitzacioSpeedText > 0) return;
    tempsQueFaltaActualitzacioSpeedText = tempsEntreActualitzacionsSpeedText;
    const float speed = velocitatEndavantActual + velocitatSprintFinal;
    // Recovering from a bump, the speed passes a hair below zero, which is not to read "-0.00".
    instruments.speedText->setText(fmt::format("{:.2f}{}", std::abs(speed) < 0.005F ? 0 : speed, mphString));
}

// Empty, the bar is turned by 147 degrees with a hue of 0.25; at half speed it is 73.5 degrees and
// 0.125; at full speed both are zero, which is red. The maximum must not be zero.
void ProtagonistaController::showSprintDial() const {
    constexpr float green = 0.25F;
    const float emptiness = 1 - velocitatSprintFinal / velocitatMaximaSprintFinal;
    const float rotacioBarraTaronja = emptyDialDegrees * emptiness;
    const float botoKeepPressing_hue = green * emptiness;
    instruments.botoKeepPressing_rotacioBarra->setLocalRotation({0, 0, rotacioBarraTaronja});
    instruments.botoKeepPressing_barraColor->colour = Colour::hsv(botoKeepPressing_hue, 1, 0.8F);
}

}  // namespace trunvale
