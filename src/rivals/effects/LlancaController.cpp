/*
 * Follows the player's x and y at a z taken once at the start, until LlancaAlTerra freezes it, and
 * stuns a player who enters it without immunity.
 */
#include "rivals/effects/LlancaController.h"

#include "platform/scene/World.h"
#include "run/Tags.h"

namespace trunvale {

void LlancaController::onStart() {
    myPlayer = world().find<ProtagonistaController>();
    posicioEnZCaiguda = myPlayer->object().position().z;
    object().removeAfter(15);
}

void LlancaController::onStep(float /*dt*/) {
    if (jaEstaAlTerra) return;
    const Vec3 player = myPlayer->object().position();
    object().setPosition({player.x, player.y, posicioEnZCaiguda});
}

void LlancaController::onEnter(Object& other) {
    // Landing is not tested, so contact counts both during the fall and afterwards.
    if (other.tag() == tags::player && !myPlayer->isImmune()) myPlayer->HasEstatStunnejat();
}

}  // namespace trunvale
