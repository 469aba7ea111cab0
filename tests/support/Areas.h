#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

namespace trunvale {

/// Where the interface shows it, in pixels from the bottom left: its picture's bounds if it is a sprite, else its
/// rectangle. Empty if it is not shown.
inline Rect areaOf(const World& world, const Object& wanted) {
    Rect found;
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        if (&object != &wanted) return true;
        const auto* sprite = object.tryGet<Sprite>();
        found = sprite ? placement.toScreen.bounds(sprite->shown()->bounds) : placement.area();
        return false;
    });
    return found;
}

}  // namespace trunvale
