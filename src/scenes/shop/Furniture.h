#pragma once

#include <initializer_list>

#include "scenes/shop/Fittings.h"

namespace trunvale {

/// The models of something that stands on the floor, made once and shown any number of times.
struct Furnishing {
    /// What sticks out of it. Cards have smoother edges than solids, but need a place of their own to be sorted by.
    struct Goods {
        Vec3 at;
        Model model;
    };

    Model solid, shadow;
    std::vector<Goods> goods;

    void addTo(Object& object) const;
};

/// Makes a Furnishing out of the shop's boxes, trays, stands and coolers. Footprints are areas of (x, z).
class Furniture {
public:
    explicit Furniture(const ShopMaterials& materials);

    /// `tier` 0 stands on the floor, and `look` is 0 or 1.
    Furniture& closedBox(const Rect& footprint, int tier, int look);
    Furniture& openBox(const Rect& footprint, int tier);
    /// Stacks side by side towards +z, of so many trays each.
    Furniture& trays(Vec2 corner, std::initializer_list<int> stacks);
    Furniture& fruitStand(Vec2 size);
    Furniture& freezer(Vec2 size);
    Furniture& fridge(Vec2 size);

    /// With one shadow under all of it.
    Furnishing done() const;
    Rect footprint() const { return footprint_; }

    static constexpr Vec2 traySize{1, 0.84F};

private:
    void cover(const Rect& area);

    const ShopMaterials& materials_;
    Modeller solid_;
    std::vector<Furnishing::Goods> goods_;
    Rect footprint_;
};

}  // namespace trunvale
