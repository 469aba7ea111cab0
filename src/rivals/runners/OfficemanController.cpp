/*
 * Runs his lane until the detector touches him, then, after a short delay, holds on to the player
 * for a set time or until a turn or a weapon ends it. CarregarOfficeman and DescarregarOfficeman
 * must stay paired, so each way out of ENGANXAT unloads the player. Three sequences follow one
 * another: the delay, the hold and the pause before he may cling again.
 */
#include "rivals/runners/OfficemanController.h"

namespace trunvale {

void OfficemanController::onStart() {
    runner.start();
    runner.line.clearanceBelow = 0.1F;
}

void OfficemanController::onStep(float dt) {
    if (isClinging()) {
        // Clinging replaces runner.run, so he takes the player's x and z with y at 0, and the lane
        // change and distance switch are called separately.
        runner.myRigidbody->moveTo({runner.playerPosition().x, 0, runner.playerPosition().z});
        runner.stepLaneChange(dt);
        runner.switchByDistance();
    } else {
        runner.run(velocitatOfficeman, dt);
    }
    runner.writeProgressKey();
}

void OfficemanController::onEnter(Object& other) {
    if (runner.mustTurnAt(other)) {
        // He lets go before turning, or onStep would go on pinning him to the player.
        if (isClinging()) TornarEstatNormal();
        runner.beginLaneChange(runner.position().z);
    } else if (other.tag() == tags::detector) {
        if (canCling()) startSequence(CorrutinaEsperarAVeureSiProtaElPicaAbansDenganxarse());
    } else if (other.tag() == tags::player) {
        // The evolved one becomes vulnerable once haFetPrimerAtac is set, which happens when a
        // hold ends in TornarEstatNormal.
        if (!isClinging() && (!runner.evolved || haFetPrimerAtac)) beKnockedOut();
    } else if (runner.meetWeapon(other) && isClinging()) {
        runner.myPlayer->DescarregarOfficeman();
    }
}

void OfficemanController::onStay(Object& other) {
    if (other.tag() == tags::obstacle || !isClinging()) runner.stay(other);
}

bool OfficemanController::canCling() const {
    return esPotTornarAEnganxar && runner.direccio == runner.myPlayer->DemanarDireccioProtagonista() &&
           !runner.eitherIsTurning() && !runner.myPlayer->DemanarSiTeOfficemanCarregat() && !runner.playerIsImmune();
}

void OfficemanController::beKnockedOut() const {
    runner.myPlayer->FerAnimacioGolpejar();
    runner.leavePuff(Puff::OfficeMan, runner.direccio);
    runner.play(sound::punch);
    runner.switchOff();
}

void OfficemanController::TornarEstatNormal() {
    myEstat = estatOfficemanEnum::NORMAL;
    runner.myPlayer->DescarregarOfficeman();
    runner.myAnimator->setTrigger("normalTrigger");
    haFetPrimerAtac = true;
    startSequence(CorrutinaEsperaTornarEnganxar());
}

Sequence OfficemanController::CorrutinaEsperarAVeureSiProtaElPicaAbansDenganxarse() {
    co_await seconds(0.1F);
    // The detector can touch him twice within the delay, starting two sequences. The later one
    // stops here, so the player isn't loaded twice.
    if (isClinging()) co_return;
    myEstat = estatOfficemanEnum::ENGANXAT;
    runner.myPlayer->CarregarOfficeman();
    runner.play(sound::officeCops);
    if (runner.evolved) {
        runner.myAnimator->setTrigger("enganxatTrigger");
    } else {
        const bool estaPerSobre = runner.position().z > runner.playerPosition().z;
        runner.myAnimator->setTrigger(estaPerSobre ? "enganxatSobreTrigger" : "enganxatSotaTrigger");
    }
    startSequence(CorrutinaTempsEnganxat());
}

Sequence OfficemanController::CorrutinaTempsEnganxat() {
    co_await seconds(tempsEnganxat);
    // A turn may have ended the hold already, and a second TornarEstatNormal would unload the
    // player again.
    if (isClinging()) TornarEstatNormal();
}

Sequence OfficemanController::CorrutinaEsperaTornarEnganxar() {
    esPotTornarAEnganxar = false;
    co_await seconds(3.1F);
    esPotTornarAEnganxar = true;
}

}  // namespace trunvale
