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
    /// Offer signs on the posts, for a run that faces the camera.
    bool signs = false;
};

struct ShelfModels {
    Model shelves, shadow, signs;

    /// They run from the object along its +x, and face its -z.
    void addTo(Object& object) const;
};

ShelfModels modelShelving(const ShopMaterials& materials, const Shelving& run);

}  // namespace trunvale
