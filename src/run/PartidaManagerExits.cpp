#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "run/OnionController.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "store/DadesGuardadesManager.h"
#include "store/SceneNames.h"

namespace trunvale {
namespace {

/// The guide's poses on the loading screen, each of which has its tip.
constexpr std::array<const char*, 7> tips{"futbol", "zurdo", "cranc", "preso", "arma", "sombra", "noApto"};

}  // namespace

void PartidaManager::ApretarBotoTryAgainThisLevel() {
    if (leaving) return;
    beginLeaving();
    world().scenes().load(raceScene);
}

void PartidaManager::ApretarBotoNextLevel() {
    if (leaving) return;
    DadesGuardadesManager& store = *myDadesGuardadesManager;
    // Had the next level been unlocked, the frontier would have moved on to it.
    if (store.isFrontierChosen()) return world().log("no esta pas desbloquejat!");
    beginLeaving();
    if (isLastOfChapter()) return world().scenes().load(menuScene);
    ++store.nivellTriat;
    store.SaveDades();
    world().scenes().load(raceScene);
}

void PartidaManager::ApretarBotoGoToMainMenu() {
    if (leaving) return;
    beginLeaving();
    loading.myLoadingScene->setActive(true);
    ActualitzarLoadingScene();
    startSequence(CorrutinaTornarAlMenu());
}

/// The clock runs from here on, but the race stands still.
void PartidaManager::beginLeaving() {
    leaving = true;
    rankingCreat = false;
    myPlayer->stopForGood();
    setPace(1);
    world().time.stepsHeld = true;
    // What has been won is not lost by leaving before it is handed over.
    if (hasFinished()) grantUnlock();
    ActualitzarMonedesQueTens();
}

void PartidaManager::ActualitzarLoadingScene() const {
    const std::string tip = tips[world().random().below(0, static_cast<int>(tips.size()))];
    loading.onion_general_loadingScene->ActualitzarOnion(tip);
    loading.loadingSceneFraseText->setText(myDadesGuardadesManager->text("run.tip." + tip));
}

Sequence PartidaManager::CorrutinaTornarAlMenu() {
    co_await seconds(2);
    world().scenes().loadInBackground(menuScene, true);
}

}  // namespace trunvale
