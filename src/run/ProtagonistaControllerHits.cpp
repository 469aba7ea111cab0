/*
 * Applies what rivals and hazards do to the player: stuns, blurred sight, a carried thief or
 * officeman, and knocks. Stuns of every kind go through stun(), which takes control away and
 * starts the sequence that returns it. Blur and thief instead keep a countdown and a counter,
 * which clearEyes() and countShakes() have to advance. stun() does not ask whether the player is
 * hidden or immune, so callers must.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Object.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "store/AudioManager.h"

namespace trunvale {
namespace {

constexpr float stunDuration = 0.8F;
constexpr float tempsDuracioVistaBorrosa = 2, tempsDuracioVistaBorrosaAlien = 3;
constexpr float sideKnockSpeed = 10;
constexpr float smoothingWithOfficeman = 1;

constexpr int shakesForThief = 8, shakesForEvolvedThief = 25;
/// A step's move across the aisle must be longer than this to count as a shake.
constexpr float smallestShake = 0.1F;

}  // namespace

void ProtagonistaController::HasEstatStunnejat() {
    // Has to come before stun(), which sets the flag; a hit during a stun stays silent.
    if (!estasStunnejat) myAudioManager->FerSonarAudio(sound::punch);
    stun("haEstatAtacat");
}

void ProtagonistaController::HasEstatCremat() {
    stun("haEstatCrematTrigger");
}

void ProtagonistaController::HasEstatColgatMocs() {
    stun("mocsTrigger");
}

void ProtagonistaController::HasEstatPicat(float direccioCop) {
    if (estasAmagat) {
        // Zero knocks towards +z. At full strength the knock takes a quarter of a second to fade
        // in fadeSideKnock().
        velocitatCopEnZ = direccioCop < 0 ? -sideKnockSpeed : sideKnockSpeed;
    } else {
        HasEstatStunnejat();
    }
}

// A hit during a stun is dropped, so it neither lengthens the stun nor starts a second recovery.
void ProtagonistaController::stun(std::string_view trigger) {
    if (estasStunnejat) return;
    estasStunnejat = true;
    personatgeEsControlable = false;
    myAnimator->setTrigger(trigger);
    startSequence(CorrutinaTempsRecuperacioStun());
}

Sequence ProtagonistaController::CorrutinaTempsRecuperacioStun() {
    co_await seconds(stunDuration);
    // giveControl() reads this flag, so it must be cleared first. If a turn is still under way,
    // control stays off until EsperarRecolocacioCamera() ends it.
    estasStunnejat = false;
    giveControl();
    // The player starts again from rest, and needs about two seconds to regain normal speed
    // without a boost.
    velocitatEndavantActual = 0;
    myAnimator->setTrigger("finalEstrellesTrigger");
}

void ProtagonistaController::TensDesinfectantAlsUlls() {
    blurEyes(*instruments.frightened_vistaBorrosa, tempsDuracioVistaBorrosa);
}

void ProtagonistaController::TensDesinfectantAlienAlsUlls() {
    blurEyes(*instruments.alien_vistaBorrosa, tempsDuracioVistaBorrosaAlien);
}

void ProtagonistaController::blurEyes(Object& overlay, float duration) {
    // Both kinds of blur share one flag and one timer, so a second splash is ignored until the
    // first has cleared.
    if (tensDesinfectantAlsUlls || !isExposed()) return;
    tensDesinfectantAlsUlls = true;
    tempsRestantVistaBorrosa = duration;
    overlay.setActive(true);
    myPartidaManager->MostrarEmoticono(Emote::VistaBorrosa, direccio > 0);
    myAudioManager->FerSonarAudio(sound::protagonistaCritUlls);
}

void ProtagonistaController::clearEyes(float dt) {
    if (!tensDesinfectantAlsUlls) return;
    tempsRestantVistaBorrosa -= dt;
    if (tempsRestantVistaBorrosa > 0) return;
    tensDesinfectantAlsUlls = false;
    // Which overlay is showing is not remembered, so both go off.
    instruments.frightened_vistaBorrosa->setActive(false);
    instruments.alien_vistaBorrosa->setActive(false);
}

void ProtagonistaController::CarregarThief(int numSkinThief) {
    estasCarregantThief = true;
    haRebutUnaAltraAlerta = false;
    myAnimator->setBool("carregaThiefBool", true);
    turbo->setActive(false);
    canvisDireccioQueCalArribar = numSkinThief == evolvedThief ? shakesForEvolvedThief : shakesForThief;
    // A skin number outside the array, other than evolvedThief, leaves the hat as it was.
    if (numSkinThief == evolvedThief) {
        thief_gorro->picture = comercial_gorro_sprite;
    } else if (numSkinThief >= 0 && numSkinThief < std::ssize(thief_gorro_sprite)) {
        thief_gorro->picture = thief_gorro_sprite[numSkinThief];
    }
}

// Counts reversals, not distance. With vasAmunt false, a step from z 1.00 to 1.15 counts once and
// flips it; rising further adds nothing, but a step back down to 1.02 counts again. The previous
// position is replaced every time, so slow drifting never adds up to a shake.
void ProtagonistaController::countShakes() {
    const float z = myRigidbody->position().z;
    const float before = std::exchange(posicioEnZFrameAnterior, z);
    if (vasAmunt ? z < before - smallestShake : z > before + smallestShake) {
        vasAmunt = !vasAmunt;
        ++canvisDireccioAmbThief;
    }
    if (canvisDireccioAmbThief < canvisDireccioQueCalArribar) return;
    dropThief();
    if (estaFentTurbo) turbo->setActive(true);
}

void ProtagonistaController::dropThief() {
    estasCarregantThief = false;
    // The next thief's count must start from zero.
    canvisDireccioAmbThief = 0;
    myAnimator->setBool("carregaThiefBool", false);
}

void ProtagonistaController::CarregarOfficeman() {
    estasCarregantOfficeman = true;
    smoothingEnZ = smoothingWithOfficeman;
}

void ProtagonistaController::DescarregarOfficeman() {
    estasCarregantOfficeman = false;
    smoothingEnZ = normalSmoothing;
}

void ProtagonistaController::FerAnimacioPollastre() const {
    myAnimator->setTrigger("pollastreTrigger");
}

void ProtagonistaController::FerAnimacioGolpejar() const {
    myAnimator->setTrigger("golpejarTrigger");
}

}  // namespace trunvale
