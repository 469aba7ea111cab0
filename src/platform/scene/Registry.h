#pragma once

#include <typeindex>
#include <vector>

#include "platform/scene/Component.h"

namespace trunvale {

/// A world's components: by type for look-ups, and by routine in the order of their starting.
class Registry {
public:
    struct Kind {
        std::type_index type;
        std::vector<Component*> components;  // never empty
    };

    void add(Component& component);
    void queueStart(Component& component) { waiting_.push_back(&component); }
    /// Forgets the components of removed objects, before those are freed.
    void sweep();

    /// Starts the new components, and those that their starting creates.
    void startNew();
    void step(float dt);
    void movesDone();
    void frame(float dt);
    void animate();

    const std::vector<Kind>& kinds() const { return kinds_; }

private:
    std::vector<Kind> kinds_;
    std::vector<Component*> waiting_, stepping_, following_, framing_, animating_;
};

}  // namespace trunvale
