/*
 * Prepares the race's screens, then keeps the ranking and the clock in each frame and governs the
 * pace of time. The references found in onCreate serve all later calls. Pause and slow motion both
 * act on the world's time scale, and a flag for each lets either one end without losing track of
 * the other.
 */
#include "run/PartidaManager.h"

#include <fmt/core.h>

#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "run/CameraController.h"
#include "run/Products.h"
#include "run/ProtagonistaController.h"
#include "store/AudioManager.h"

namespace trunvale {
namespace {

constexpr float slowMotion = 0.4F;

}  // namespace

// The level builder may start before this does, and call it.
void PartidaManager::onCreate() {
    myPlayer = world().find<ProtagonistaController>();
    myDadesGuardadesManager = world().find<DadesGuardadesManager>();
    myAudioManager = world().find<AudioManager>();
    myCamera = world().find<CameraController>();
}

void PartidaManager::onStart() {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    llistaPremis->setActive(store.isFrontierChosen());
    startSequence(CorrutinaPantallaNegra());
    ActualitzarLevelText();
    ActualitzarSpriteAlimentsMeta();
    ActualitzarIdiomaFrases();
    world().find<AdsManager>().anuncisDelMenuInici = false;
    myAudioManager->FerSonarMusica(music::musicaPartida);
    world().log(fmt::format("idioma{}volum{}", store.idiomaGeneral, store.volumMusica));
}

void PartidaManager::onFrame(float dt) {
    // Until the ranking exists there is nothing to sort and the race clock stands still.
    if (!rankingCreat) return;
    // The panel is redrawn only when the order has changed.
    if (sortRacers()) showRanking();
    tempsDesIniciPartida += dt;
}

Sequence PartidaManager::CorrutinaPantallaNegra() {
    pantallaNegraPrincipi->setActive(true);
    co_await seconds(2);
    pantallaNegraPrincipi->setActive(false);
}

void PartidaManager::ActualitzarLevelText() const {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    // The pattern is a stored text, known only at run time, hence fmt::runtime. Its placeholders
    // receive the chapter first and then the level.
    hud.levelText->setText(fmt::format(fmt::runtime(store.text("run.level")), store.capitolTriat, store.nivellTriat));
}

void PartidaManager::ActualitzarSpriteAlimentsMeta() const {
    const Picture& product = world().assets().picture(productPicture(myDadesGuardadesManager->capitolTriat));
    for (const auto& onStand : checkout.puntsAliments->children()) onStand->get<Sprite>().picture = &product;
    for (const Ref<Image>& image : productImages) image->picture = &product;
}

void PartidaManager::ActualitzarIdiomaFrases() const {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    for (const Phrase& phrase : phrases) phrase.label->setText(store.text(phrase.key));
    // Chapter 2, level 3 shows "2 - 4". The LL makes the sum a long long, so that even the largest
    // int can be raised by one.
    results.numeroDelNextLevelText->setText(fmt::format("{} - {}", store.capitolTriat, store.nivellTriat + 1LL));
}

void PartidaManager::ComencarMoureEnemics() {
    comptaEnrereMumBool = true;
    multiplicadorVelocitatEnemics = 1;
}

void PartidaManager::ComencaCameraLentaSneezing() {
    // Once the player is leaving, neither this nor the pause may change the pace any more.
    if (leaving) return;
    estaFentCameraLentaSneezing = true;
    setPace(slowMotion);
}

void PartidaManager::AcabarCameraLentaSneezing() {
    // Cleared even while the clock is stopped, so that resuming from a pause picks the normal
    // pace.
    estaFentCameraLentaSneezing = false;
    // A pause or the guide may have stopped the clock meanwhile, and they start it again themselves.
    if (world().time.scale > 0) setPace(1);
}

void PartidaManager::ApretarBotoPause() {
    if (leaving) return;
    estemEnPausa = !estemEnPausa;
    pauseMenu->setActive(estemEnPausa);
    // The prize list appears with the pause menu, but only when the frontier level is being
    // played.
    llistaPremis->setActive(estemEnPausa && myDadesGuardadesManager->isFrontierChosen());
    if (estemEnPausa) {
        // Set directly and not through setPace, which would also shrink the step to zero.
        world().time.scale = 0;
        myAudioManager->ActualitzarSliders();
    } else {
        // Slow motion that was interrupted by the pause carries on at 0.4.
        setPace(estaFentCameraLentaSneezing ? slowMotion : 1);
    }
}

/// The steps shorten with the time scale, so that slow motion is as smooth as the rest.
void PartidaManager::setPace(float timeScale) const {
    world().time.scale = timeScale;
    // At 0.4 each step covers 0.4 of the normal time, so as many steps run per real second as at
    // full speed.
    world().time.step = Time::normalStep * timeScale;
}

}  // namespace trunvale
