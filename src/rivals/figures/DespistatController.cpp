/*
 * Reacts once to the player, and writes his progress at each step until he is left behind and
 * switched off.
 */
#include "rivals/figures/DespistatController.h"

namespace trunvale {

void DespistatController::onStart() {
    figure.start();
}

void DespistatController::onStep(float /*dt*/) {
    figure.writeProgressKey();
    if (figure.isLeftBehind()) figure.switchOff();
}

void DespistatController::onEnter(Object& other) {
    if (other.tag() == tags::player && !jaHasXocat) collide();
    figure.meetWeapon(other);
}

// Both bodies are set from the normal one's state, so one shows at a time and a second call swaps
// them back.
void DespistatController::CanviarCos() {
    const bool wasNormal = despistat_cosNormal->isActive();
    despistat_cosNormal->setActive(!wasNormal);
    despistat_cosColpejat->setActive(wasNormal);
}

void DespistatController::EmoticonoLook() {
    figure.showEmote(Emote::Look);
}

void DespistatController::collide() {
    jaHasXocat = true;
    // Immunity spares the player the stun, but he still staggers and his one collision is used up.
    if (!figure.playerIsImmune()) figure.myPlayer->HasEstatStunnejat();
    figure.myAnimator->setTrigger("colpejatTrigger");
    figure.play(sound::despistatCaiguda);
}

}  // namespace trunvale
