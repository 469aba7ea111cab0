/*
 * Weaves about his own line until the player touches him, then chases a point ahead of the player
 * until an event of his tantrum sets off the explosion. Contacts change faMovimentSinusoidal and
 * myEstat, and onStep reads them to choose how he moves. The explosion ends a plain one at once,
 * while the evolved one stays switched on to run the flame sequence.
 */
#include "rivals/runners/NerdKidController.h"

namespace trunvale {

void NerdKidController::onStart() {
    runner.start();
    myCamera = world().findByTag(tags::mainCamera);
}

void NerdKidController::onStep(float dt) {
    if (myEstat == estatNerdKidEnum::NORMAL) {
        weave(dt);
    } else if (myEstat == estatNerdKidEnum::EXPLOTANT) {
        // He aims 2.5 units in front of the player, on whichever side they are heading.
        const Vec3 lead{runner.myPlayer->DemanarDireccioProtagonista() * 2.5F, 0, 0};
        runner.chase(runner.playerPosition() + lead, velocitatPerseguir, dt);
    }
    runner.switchByDistance();
    runner.writeProgressKey();
}

void NerdKidController::onEnter(Object& other) {
    if (runner.mustTurnAt(other)) {
        // The weave would otherwise overwrite z in the middle of the lane change. The change
        // starts from lineaPropia because his momentary z can be up to 1 away from it.
        faMovimentSinusoidal = false;
        runner.beginLaneChange(runner.line.lineaPropia);
    } else if (other.tag() == tags::player) {
        if (myEstat == estatNerdKidEnum::NORMAL && !runner.playerIsImmune()) dropPhone();
    } else {
        runner.meetWeapon(other);
    }
}

void NerdKidController::onStay(Object& other) {
    // Once the phone is dropped he no longer dodges props or reports to the player.
    if (myEstat != estatNerdKidEnum::NORMAL) return;
    if (other.tag() == tags::obstacle) avoid(other);
    if (other.tag() == tags::detector) runner.reportToPlayer();
}

void NerdKidController::weave(float dt) {
    // The product is taken as degrees, about 62.8 for each second, so a full swing lasts roughly
    // 5.7 seconds.
    const float movimentSinusoidalEnZ = amplitudSinus * std::sin(radians(tempsSinus * 2 * pi * frequenciaSinus));
    tempsSinus += dt;
    if (!faMovimentSinusoidal && runner.returnToOwnLine()) restartWeaving();
    if (runner.stepLaneChange(dt)) restartWeaving();

    Vec3 next = runner.nextPosition(velocitatNerdKid, dt);
    if (faMovimentSinusoidal) next.z = runner.line.lineaPropia + movimentSinusoidalEnZ;
    runner.moveTo(next);
}

void NerdKidController::avoid(const Object& prop) {
    // He stops just short of weaving into its side: the dodge that followed could take him right through it.
    constexpr float hair = 0.05F;
    const float z = runner.position().z;
    if (runner.line.dodge(prop, z) || OwnLine::isInTheWay(prop, z - hair) || OwnLine::isInTheWay(prop, z + hair)) {
        faMovimentSinusoidal = false;
    }
}

void NerdKidController::restartWeaving() {
    faMovimentSinusoidal = true;
    tempsSinus = 0;
}

void NerdKidController::dropPhone() {
    runner.myAnimator->setTrigger("cauMobilTrigger");
    runner.showEmote(Emote::MobilTrencat);
    runner.play(sound::vidreTrencantse);
    runner.play(sound::ohNoNerdKid);
    // Leaving NORMAL also keeps a second touch from starting the tantrum again, since onEnter asks
    // for that state.
    myEstat = estatNerdKidEnum::EXPLOTANT;
}

void NerdKidController::InstantiateMobilTrencat() {
    world().create(mobilTrencatPrefab, puntCaigudaMobil->position());
}

void NerdKidController::InstantiateExplosio() {
    // In MORT, onStep neither weaves nor chases.
    myEstat = estatNerdKidEnum::MORT;
    world().create(explosioPrefab, *myCamera).removeAfter(1);
    runner.play(sound::explosio1);
    burnPlayer();
    if (runner.evolved) {
        // Only the figure is hidden. The controller must stay on until the sequence has removed
        // the flame, and the sequence switches it off itself.
        runner.facing->setActive(false);
        startSequence(CorrutinaLlamarada());
    } else {
        runner.switchOff();
    }
}

void NerdKidController::burnPlayer() const {
    if (runner.playerIsExposed()) runner.myPlayer->HasEstatCremat();
}

// The flame appears 1.5 seconds after the blast and can burn at 0.2 and 0.8 seconds into its life,
// asking afresh each time whether the player is exposed. It lasts 2.8 seconds in all.
Sequence NerdKidController::CorrutinaLlamarada() {
    co_await seconds(1.5F);
    const Ref<Object> flame = world().create(llamaradaPrefab, *myCamera);
    co_await seconds(0.2F);
    burnPlayer();
    co_await seconds(0.6F);
    burnPlayer();
    co_await seconds(2);
    flame->remove();
    runner.switchOff();
}

}  // namespace trunvale
