// The choice of the stage that the races are run in.
#include "menu/MenuIniciManager.h"
#include "platform/scene/Object.h"

namespace trunvale {
namespace {

bool isOpen(const StoreFields& store, int stage) {
    // Stage 1 is open whatever the store says. The range test comes first, so 0 or a number above
    // stageCount gives false and never reaches `at`.
    return stage == 1 || (stage > 1 && stage <= stageCount && store.stagesDesbloquejats_boolArray.at(stage));
}

}  // namespace

void MenuIniciManager::showStages() {
    screens.stageSelect->setActive(true);
    ActualitzarFitxaStages();
}

void MenuIniciManager::ActualitzarFitxaStages() {
    for (int stage = 1; stage <= stageCount; ++stage) {
        if (stage > 1) stageScreen.candau[stage]->setActive(!isOpen(store(), stage));
        stageScreen.margeDaurat[stage]->setActive(stage == store().stageTriat);
    }
}

void MenuIniciManager::ApretarBotoTriarStage(int numeroStage) {
    // A press on a closed stage keeps the old choice; the frames are still redrawn and the store
    // saved.
    if (isOpen(store(), numeroStage)) store().stageTriat = numeroStage;
    ActualitzarFitxaStages();
    store().SaveDades();
}

}  // namespace trunvale
