/*
 * Fills in the chapter screen from the store. The store is looked up once on creation, which has
 * to come before the first enabling, as that already reads the names and the unlocked count
 * through it.
 */
#include "menu/MenuTriarCapitolController.h"

#include "platform/scene/World.h"

namespace trunvale {

void MenuTriarCapitolController::onCreate() {
    myDadesGuardadesManager = world().find<DadesGuardadesManager>();
}

void MenuTriarCapitolController::onEnable() {
    world().log("tornemhi!");
    ActualitzarNomAliments();
    ActualitzarLockeds();
}

void MenuTriarCapitolController::ActualitzarNomAliments() {
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        nomAliment[chapter]->setText(myDadesGuardadesManager->text("menu.chapters." + std::to_string(chapter)));
    }
}

void MenuTriarCapitolController::ActualitzarLockeds() {
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        // With 3 chapters unlocked, the locks from 4 on show.
        imatgeLockedArray[chapter]->setActive(chapter > myDadesGuardadesManager->capitolsDesbloquejats);
    }
}

}  // namespace trunvale
