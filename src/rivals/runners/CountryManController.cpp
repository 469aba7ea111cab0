/*
 * Contact with detectorAlarma moves myEstat in and out of TIRANTFRUITA, and onStep starts a throw
 * when that state and pucTirarFruites both hold. The throw clip then calls back to create the
 * fruit.
 */
#include "rivals/runners/CountryManController.h"

namespace trunvale {

void CountryManController::onStart() {
    runner.start();
}

void CountryManController::onStep(float dt) {
    if (myEstat == estatCountryManEnum::TIRANTFRUITA && pucTirarFruites) {
        runner.myAnimator->setTrigger("tirarFruitesTrigger");
        startSequence(CorrutinaEsperaProximaTiradaFruites());
    }
    runner.step(velocitatCountryMan, dt);
}

void CountryManController::onEnter(Object& other) {
    runner.enter(other);
    if (other.tag() == tags::detectorAlarma) myEstat = estatCountryManEnum::TIRANTFRUITA;
}

void CountryManController::onStay(Object& other) {
    runner.stay(other);
}

void CountryManController::onLeave(Object& other) {
    if (other.tag() == tags::detectorAlarma) myEstat = estatCountryManEnum::NORMAL;
}

// Runs when the clip reaches its event, not when the trigger is set. At the default 3 seconds
// between throws and 5 of life, two of his fruits can lie about together.
void CountryManController::InvocacioFruites() {
    world().create(fruitesPrefab, runner.position()).removeAfter(5);
}

Sequence CountryManController::CorrutinaEsperaProximaTiradaFruites() {
    pucTirarFruites = false;
    co_await seconds(tempsEntreTiradesDeFruita);
    pucTirarFruites = true;
}

}  // namespace trunvale
