#pragma once

#include "platform/physics/Volume.h"
#include "rivals/Rival.h"

// What the rivals' templates are put together from.

namespace trunvale {

/// `halfLength` to either side along the aisle, from `low` to `high` across it, and as tall as a figure.
constexpr Box footprint(float halfLength, float low, float high) {
    return {{-halfLength, 0, low}, {halfLength, 2, high}};
}

struct Look {
    std::string_view puppet;
    /// In the world's units.
    float shadowWidth = 1.2F;
    /// The joint that carries the shadow, for a figure whose clips move it along the floor.
    std::string_view shadowJoint;
};

/// Adds the child that turns round, with the puppet and its shadow on it, and gives the puppet.
Animator& addLook(Object& root, const Look& look);
/// The same, handed to a rival together with its smoke.
Animator& dress(Object& root, Rival& rival, const Look& look);

}  // namespace trunvale
