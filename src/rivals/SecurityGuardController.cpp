/*
 * Keeps a body at a fixed offset from the player while one of two timed sequences moves the state
 * on. onStart picks the sequence from lligatHappyFamily, so the flag must be set before then. At
 * FINAL the body is no longer moved, though the figure still turns with the player.
 */
#include "rivals/SecurityGuardController.h"

namespace trunvale {
namespace {

constexpr float diveDuration = 0.66F;

}  // namespace

void SecurityGuardController::onStart() {
    rival.findRace();
    myRigidbody = object().get<Body>();
    rival.face(rival.myPlayer->DemanarDireccioProtagonista());
    startSequence(lligatHappyFamily ? CorrutinaHappyFamily() : CorrutinaTempsFinsAtac());
}

void SecurityGuardController::onStep(float /*dt*/) {
    const float direccio = rival.myPlayer->DemanarDireccioProtagonista();
    rival.face(direccio);
    if (myEstat == enumEstatSecurity::FINAL) return;
    const Vec3 player = rival.playerPosition();
    // The dive holds the z stored at take-off, while x still follows: direccio 1 and player x 10
    // give 8.36.
    const float z = myEstat == enumEstatSecurity::SALT ? posicioEnZSalt : player.z;
    myRigidbody->moveTo({player.x + direccio * offsetAlProtagonista, player.y, z});
}

Sequence SecurityGuardController::CorrutinaTempsFinsAtac() {
    rival.play(sound::securityEntrada);
    co_await seconds(4);
    rival.myAnimator->setTrigger("caraPreparantseTrigger");
    rival.play(sound::securityCrit);
    co_await seconds(1);
    posicioEnZSalt = rival.playerPosition().z;
    myEstat = enumEstatSecurity::SALT;
    rival.myAnimator->setTrigger("saltTrigger");
    co_await seconds(diveDuration);
    myEstat = enumEstatSecurity::FINAL;
}

Sequence SecurityGuardController::CorrutinaHappyFamily() {
    // The state stays NORMAL during this dive, so onStep follows the player's z to the end.
    rival.myAnimator->setTrigger("saltTrigger");
    co_await seconds(diveDuration);
    myEstat = enumEstatSecurity::FINAL;
    rival.myPartidaManager->ObrirPantallaWasted();
}

}  // namespace trunvale
