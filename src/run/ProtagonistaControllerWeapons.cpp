#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "store/AudioManager.h"

namespace trunvale {

void ProtagonistaController::ApretarBotoAtac() {
    switch (myPartidaManager->DemanarQuinaArmaTens()) {
        case Weapon::Watermelon: myAnimator->setTrigger("sindriaTrigger"); break;
        case Weapon::Tomatoes: myAnimator->setTrigger("tomatesTrigger"); break;
        case Weapon::Flatmate: summonFlatmate(); break;
        case Weapon::None: break;
    }
    myPartidaManager->CanviarArma(Weapon::None);
}

void ProtagonistaController::InstantiateSindria() {
    world().create(sindriaPrefab, object().position());
}

void ProtagonistaController::InstantiateTomates() {
    world().create(tomatesPrefab, object().position());
    myAudioManager->FerSonarAudio(sound::metralletaTomates);
}

void ProtagonistaController::summonFlatmate() {
    myAnimator->setBool("estaInvocantBool", true);
    world().create(companyPisPrefab, object().position());
    estaInvocant = true;
    dropThief();
    // This lets go of a held turbo button, so the turbo is forced only afterwards.
    myPartidaManager->DesactivarTresBotons();
    estaFentTurbo = true;
}

void ProtagonistaController::AcabarInvocacio() {
    myAnimator->setBool("estaInvocantBool", false);
    estaInvocant = false;
    world().log("False");
    // The final stretch has its own button, and keeps the turbo on.
    if (invencible || stoppedForGood) return;
    myPartidaManager->ActivarDosBotons();
    DeixarAnarTurbo();
}

}  // namespace trunvale
