#pragma once

#include <string_view>

#include "level/EscenariManager.h"
#include "scenes/kit/Cards.h"
#include "scenes/shop/Modeller.h"

namespace trunvale {

/// The order of what lies on the floor.
struct FloorOrder {
    static constexpr int tiles = -100, markings = -90, shine = -70, shadows = -50;
};

/// The eight materials that change with the stage, and two sheets that do not.
struct ShopMaterials : StageMaterials {
    explicit ShopMaterials(Assets& assets);

    std::shared_ptr<Material> floorMarks, finish;
};

/// A soft shadow round a footprint of (x, z).
void modelShadow(Modeller& floorMarks, const Rect& footprint);

Object& addScaledCard(Object& parent, std::string name, Vec3 position, float scale);

/// A single picture that stands on the floor, or on something else if `position` is above it.
Object& addCutOut(Object& parent, std::string_view picture, Vec3 position, float scale = 1);

/// The stage's own showpiece: a pot plant, a scarecrow, a snowman...
void addOrnament(Object& parent, const ShopMaterials& materials, Vec3 position, float scale);

/// A tagged volume over an area of (x, z), too high for anything to jump.
void makeTrigger(Object& object, std::string_view tag, const Rect& area);

}  // namespace trunvale
