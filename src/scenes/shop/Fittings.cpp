/*
 * Holds the small builders that the rest of the shop scene shares: soft shadows, scaled cards,
 * cut-outs, ornaments and tagged volumes. Each adds to the object or Modeller it is given and
 * keeps no state between calls. addCutOut and addOrnament both build on addScaledCard, with an
 * unscaled parent that carries the position and the shadow.
 */
#include "scenes/shop/Fittings.h"

#include "platform/files/Assets.h"
#include "platform/physics/Volume.h"
#include "platform/render/Figure.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace trunvale {

ShopMaterials::ShopMaterials(Assets& assets)
    : StageMaterials(assets),
      floorMarks(std::make_shared<Material>(assets, "shop/floor/")),
      finish(std::make_shared<Material>(assets, "shop/finish/")) {}

void modelShadow(Modeller& floorMarks, const Rect& footprint) {
    // Nine slices keep the blur equally wide under every size. The light comes from behind and to the right.
    constexpr std::array cuts{0.0F, 0.4F, 0.6F, 1.0F};
    const Vec2 low = footprint.min - Vec2{0.42F, 0.3F};
    const Vec2 high = footprint.max + Vec2{0.3F, 0.2F};
    // The outer slices are 0.5 wide and the middle one takes the rest. A counter of 2.8 by 0.8
    // gives x cuts at -0.42, 0.08, 2.6 and 3.1. Footprints must be wider than 0.28 and deeper than
    // 0.5, or the middle slices turn inside out.
    const std::array<Vec2, 4> at{low, low + 0.5F, high - 0.5F, high};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            floorMarks.flat("shadow", {{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}}).part = {
                {cuts[column], cuts[row]}, {cuts[column + 1], cuts[row + 1]}};
        }
    }
}

Object& addScaledCard(Object& parent, std::string name, Vec3 position, float scale) {
    Object& card = addCard(parent, std::move(name), position);
    // Multiplies the scale that addCard left on the card instead of replacing it.
    card.setLocalScale(card.localScale() * scale);
    return card;
}

Object& addCutOut(Object& parent, std::string_view picture, Vec3 position, float scale) {
    const Picture& shown = parent.world().assets().picture(picture);
    // The child is named after the last part of the path: "shop/entrance/register" becomes
    // "register". Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole text is
    // used.
    Object& stand = parent.addChild(std::string(picture.substr(picture.rfind('/') + 1)), position);
    if (position.y == 0) addShadow(stand, shown.bounds.size().x * worldPerDrawingUnit * scale);
    Object& card = addScaledCard(stand, "card", Vec3{0}, scale);
    card.add<Sprite>(&shown);
    card.add<Figure>();
    return stand;
}

void addOrnament(Object& parent, const ShopMaterials& materials, Vec3 position, float scale) {
    constexpr Rect drawn{{-110, -10}, {110, 300}};
    Object& stand = parent.addChild("ornament", position);
    // The stand is not scaled, only its card, so the shadow's width has to include `scale` itself.
    addShadow(stand, drawn.size().x * worldPerDrawingUnit * scale);
    Modeller picture(materials.estanteries_MAT);
    picture.front("_ornament", drawn, 0);
    addScaledCard(stand, "card", Vec3{0}, scale).add<Mesh>(picture.model(), Layer::Figures).reach = 2 * scale;
}

void makeTrigger(Object& object, std::string_view tag, const Rect& area) {
    object.setTag(tag);
    object.add<Volume>(Box{{area.min.x, -1, area.min.y}, {area.max.x, 10, area.max.y}});
}

}  // namespace trunvale
