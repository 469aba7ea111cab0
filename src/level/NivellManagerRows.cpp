/*
 * Furnishes an aisle from a row template. CrearFila fetches the placements and CrO creates a prop
 * for each one that has room. The clearance test reads the wall and the number of aisles, so both
 * must be set before a row is laid.
 */
#include "level/NivellManager.h"
#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "run/ObstacleController.h"

namespace trunvale {
namespace {

using N = NivellManager;

/// In the order of Prop.
constexpr std::array propTemplates{
    &N::caixaX1_prefab,       &N::caixesDaltBaix_prefab,    &N::caixesX4_prefab,         &N::caixesX6_prefab,
    &N::congelador_prefab,    &N::estanteriaFruites_prefab, &N::neveraArrodonida_prefab, &N::safates1_prefab,
    &N::safates2_prefab,      &N::safates3_prefab,          &N::safates4_prefab,         &N::safates5_prefab,
    &N::safates5BaixD_prefab, &N::safates5BaixE_prefab,     &N::safates5BaixED_prefab,   &N::safates5DaltD_prefab,
    &N::safates5DaltE_prefab, &N::safates5DaltED_prefab,
};
// This compares only the sizes. Two swapped entries would still compile and put the wrong prop in
// a row.
static_assert(propTemplates.size() == propNames.size());

}  // namespace

const Template& NivellManager::templateOf(Prop prop) const {
    return this->*propTemplates[static_cast<std::size_t>(prop)];
}

void NivellManager::CrearFila(int numLinia, int numFila) {
    // An unknown row number yields an empty span, so nothing is created.
    for (const PropPlacement& placement : world().assets().get<RowCatalogue>().row(numFila)) CrO(numLinia, placement);
}

void NivellManager::CrO(int linia, const PropPlacement& placement) {
    if (!hasRoomForProp(linia, placement.x, numeroDePasillos, posicioEnXParetFinal)) return;

    Object& prop = world().create(templateOf(placement.prop), Vec3{placement.x, 0, LiniaDesarreglada(linia)});
    Object& body = prop.child(0);
    // The prop itself stands on the aisle's centre line; only its body is shifted across, keeping
    // its own x.
    body.setLocalPosition({body.localPosition().x, 0, placement.z});
    if (placement.passSide) prop.get<ObstacleController>().FaAnarAmuntOAvall(*placement.passSide);
}

}  // namespace trunvale
