#pragma once

#include "scenes/shop/Fittings.h"

namespace trunvale {

struct Shelving {
    static constexpr float bayLength = 2.5F;

    int bays;
    /// At the floor, and how far the face has leant back by the top.
    float depth;
    float lean;
    /// Runs of different seeds are stocked differently.
    unsigned seed;
};

/// A run of stocked shelves from the object along its +x, facing its -z.
void addShelving(Object& object, const ShopMaterials& materials, const Shelving& run);

/// Offer signs on the posts of a run that faces the camera.
void addShelfSigns(Object& object, const ShopMaterials& materials, const Shelving& run);

}  // namespace trunvale
