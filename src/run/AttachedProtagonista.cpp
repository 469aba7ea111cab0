/*
 * Copies the player's x, lane and direction onto its own object after each step's moves.
 */
#include "run/AttachedProtagonista.h"

#include "platform/scene/World.h"
#include "run/ProtagonistaController.h"

namespace trunvale {

void AttachedProtagonista::onCreate() {
    myPlayer = world().find<ProtagonistaController>();
}

void AttachedProtagonista::onMovesDone() {
    // This latches: once the player has been controllable, the object goes on following even if
    // control is taken away again.
    estaActivat = estaActivat || myPlayer->DemanarSiEsControlable();
    if (!estaActivat) return;
    object().setPosition({myPlayer->object().position().x, 0, myPlayer->DemanarLiniaActualProtagonista()});
    object().setLocalScale({myPlayer->DemanarDireccioProtagonista(), 1, 1});
}

}  // namespace trunvale
