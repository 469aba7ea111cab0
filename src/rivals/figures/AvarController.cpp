/*
 * Turns the first contact with the player into a single fall that creates coins, and hands each
 * contact, the player's included, to meetWeapon.
 */
#include "rivals/figures/AvarController.h"

#include "rivals/effects/MonedesAvarController.h"

namespace trunvale {

void AvarController::onStart() {
    figure.start();
}

void AvarController::onStep(float /*dt*/) {
    figure.writeProgressKey();
}

void AvarController::onEnter(Object& other) {
    if (other.tag() == tags::player && !jaHaCaigut) fall();
    figure.meetWeapon(other);
}

void AvarController::fall() {
    // Never cleared, so running into him again spills nothing more.
    jaHaCaigut = true;
    figure.myAnimator->setTrigger("terraTrigger");
    Object& coins = world().create(monedesPrefab, figure.position());
    coins.get<MonedesAvarController>().CanviarDireccioCaigudaMonedes(figure.laneDirection() > 0);
    figure.showEmote(Emote::AvarBlau);
    figure.play(sound::monedes);
}

}  // namespace trunvale
