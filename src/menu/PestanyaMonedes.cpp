/*
 * Writes each character's coin count from the store when the tab is enabled, passing over those
 * whose label is not set.
 */
#include "menu/PestanyaMonedes.h"

#include "platform/scene/World.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {

void PestanyaMonedes::onEnable() {
    const auto& store = world().find<DadesGuardadesManager>();
    for (const Character who : allCharacters) {
        if (monedes[who]) monedes[who]->setText("x " + std::to_string(store.monedesQueTens[who]));
    }
}

}  // namespace trunvale
