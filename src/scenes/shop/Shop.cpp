/*
 * Assembles the shop under one new object by running the part builders in turn with the same
 * materials; the finish comes last because it yields the result.
 */
#include "scenes/shop/Shop.h"

#include "platform/scene/World.h"
#include "scenes/shop/Parts.h"

namespace trunvale {

Shop buildShop(Object& scene, NivellManager& builder) {
    const ShopMaterials materials(scene.world().assets());
    Object& shop = scene.addChild("shop");
    shop.add<EscenariManager>(materials);
    buildAisles(shop, materials, builder);
    buildEntrance(shop, materials, builder);
    designProps(materials, builder);
    return buildFinish(shop, materials, builder);
}

}  // namespace trunvale
