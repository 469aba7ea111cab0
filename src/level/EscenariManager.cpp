/*
 * Gives the shared scenery materials the textures of one stage. Meshes can hold these materials
 * from the start, because a change of stage swaps the texture inside each material and leaves the
 * pointers alone. That is also why the manager's own copy of the set dresses the same scenery.
 */
#include "level/EscenariManager.h"

#include "platform/scene/World.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

// The coolers come in two looks only; a letter to a stage.
constexpr std::string_view fridgeLooks = "AAABAAB";
constexpr std::string_view freezerLooks = "AAABBBB";

}  // namespace

StageMaterials::StageMaterials(Assets& assets) {
    for (auto* material : {&terra_MAT, &estanteries_MAT, &estanteriaFruites_MAT, &nevera_MAT, &congelador_MAT,
                           &caixaVisible_MAT, &muntanyaCaixes_MAT, &muntanyaCaixesBuides_MAT}) {
        *material = std::make_shared<Material>(assets, std::string{});
    }
    show(1);
}

void StageMaterials::show(int stage) const {
    // This also guards the two strings of looks, which are indexed by stage - 1 and need a letter
    // for each stage. Stage 5 gets fridge A and freezer B.
    if (stage < 1 || stage > stageCount) return;
    const std::string sheet = "stages/" + std::to_string(stage) + "/";
    terra_MAT->setTexture(sheet + "terra");
    estanteries_MAT->setTexture(sheet + "estanteries");
    estanteriaFruites_MAT->setTexture(sheet + "estanteriaFruites");
    nevera_MAT->setTexture(std::string("shop/coolers/nevera_") + fridgeLooks[stage - 1]);
    congelador_MAT->setTexture(std::string("shop/coolers/congelador_") + freezerLooks[stage - 1]);
    caixaVisible_MAT->setTexture(sheet + "caixaVisible");
    muntanyaCaixes_MAT->setTexture(sheet + "muntanyaCaixes");
    muntanyaCaixesBuides_MAT->setTexture(sheet + "muntanyaCaixesBuides");
}

void EscenariManager::onCreate() {
    materials.show(world().find<DadesGuardadesManager>().stageTriat);
}

}  // namespace trunvale
