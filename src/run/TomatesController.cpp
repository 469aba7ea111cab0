/*
 * Each frame places the object at the player's drawn x plus the offset times its direction, and on
 * its line, until AturarTomates leaves it there.
 */
#include "run/TomatesController.h"

#include "platform/scene/World.h"
#include "run/ProtagonistaController.h"

namespace trunvale {

void TomatesController::onStart() {
    myPlayer = world().find<ProtagonistaController>();
}

void TomatesController::onFrame(float /*dt*/) {
    if (aturades) return;
    const float ahead = offsetAlProtagonista * myPlayer->DemanarDireccioProtagonista();
    object().setPosition({myPlayer->object().drawnPosition().x + ahead, 0, myPlayer->DemanarLiniaActualProtagonista()});
}

}  // namespace trunvale
