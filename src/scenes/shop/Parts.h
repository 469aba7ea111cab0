#pragma once

#include "scenes/shop/Fittings.h"
#include "scenes/shop/Shop.h"

namespace trunvale {

/// The floor, the shelf groups, the two end walls with their stockrooms, and the volumes at the aisles' ends.
void buildAisles(Object& shop, const ShopMaterials& materials, NivellManager& builder);

/// The shop front, the start line, the three checkout entrances and the volume that releases the rivals.
void buildEntrance(Object& shop, const ShopMaterials& materials, NivellManager& builder);

/// The stand with the products, and the volumes that lead up to it.
Shop buildFinish(Object& shop, const ShopMaterials& materials, NivellManager& builder);

/// The templates of the 18 props and the three weapon boxes.
void designProps(const ShopMaterials& materials, NivellManager& builder);

}  // namespace trunvale
