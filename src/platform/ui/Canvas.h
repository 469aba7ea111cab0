#pragma once

#include <limits>
#include <optional>

#include "platform/animation/Animator.h"
#include "platform/render/Figure.h"
#include "platform/scene/World.h"
#include "platform/ui/Control.h"

namespace trunvale {

/// The root of a scene's interface. It covers the screen with at least 1920 x 1080 layout units: a screen of another
/// shape gets more of them one way. Its children are drawn in their order, each before its own children.
class Canvas : public Component {
public:
    static constexpr Vec2 designedSize{1920, 1080};

    /// Canvases are drawn by this, lowest first, and those of one order in the order of their making.
    int order = 0;

    float pixelsPerUnit() const {
        const Vec2 ratio = world().screenSize / designedSize;
        return std::min(ratio.x, ratio.y);
    }
    Vec2 size() const { return world().screenSize / pixelsPerUnit(); }
};

/// Where an object of the interface is seen.
struct Placement {
    Affine toScreen;  // in pixels
    /// The same with the squash of pressed buttons, which is drawn but does not move the area that hears touches.
    Affine toSeen;
    Vec2 size{0};
    Colour tint;
    Rect visibleArea;  // in pixels

    Rect area() const { return toScreen.bounds(Rect::centred(size)); }
    bool contains(Vec2 pixel) const {
        return visibleArea.contains(pixel) && Rect::centred(size).contains(toScreen.inverse(pixel));
    }
};

template <class Visit>
void walkChildren(const Object& parent, const Placement& above, Visit& visit) {
    for (const auto& child : parent.children()) {
        if (!child->isActive()) continue;
        if (Animator* animator = child->animator()) animator->settle();
        if (child->pose.hidden) continue;
        const Affine frame = seenFrame(*child, above.size);
        Placement placement{above.toScreen * frame, above.toSeen * frame, child->layout.sizeIn(above.size),
                            seenTint(*child, above.tint), above.visibleArea};
        if (const Control* control = child->control()) {
            placement.toSeen = placement.toSeen * Affine::from(Vec2{0}, 0, control->squash());
        }
        if (!visit(*child, placement)) continue;
        if (child->layout.clips) placement.visibleArea = placement.visibleArea.within(placement.area());
        walkChildren(*child, placement, visit);
    }
}

/// Calls `visit(object, placement)` for what the interface shows, from back to front. It returns whether to go on to
/// that object's children.
template <class Visit>
void walkInterface(const World& world, Visit visit) {
    // By order, and without a list to sort, since a frame should allocate nothing: there are only a few canvases.
    for (int from = std::numeric_limits<int>::min();;) {
        std::optional<int> next;
        world.forEach<Canvas>([&](const Canvas& canvas) {
            if (canvas.order >= from && (!next || canvas.order < *next)) next = canvas.order;
        });
        if (!next) return;
        world.forEach<Canvas>([&](const Canvas& canvas) {
            if (canvas.order != *next) return;
            if (Animator* animator = canvas.object().animator()) animator->settle();
            const Affine toScreen = Affine::from(world.screenSize * 0.5F, 0, Vec2{canvas.pixelsPerUnit()});
            walkChildren(canvas.object(), {toScreen, toScreen, canvas.size(), {}, {{0, 0}, world.screenSize}}, visit);
        });
        if (*next == std::numeric_limits<int>::max()) return;
        from = *next + 1;
    }
}

}  // namespace trunvale
