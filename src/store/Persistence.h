#pragma once

#include "platform/scene/World.h"

namespace trunvale {

/// The first component of its type outlives every scene; a later one is removed with its object.
template <class T>
void keepOnlyTheFirst(T& component) {
    World& world = component.world();
    if (&world.find<T>() == &component) {
        world.keepAcrossScenes(component.object());
    } else {
        component.object().remove();
    }
}

}  // namespace trunvale
