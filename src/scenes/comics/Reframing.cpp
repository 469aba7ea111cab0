#include "scenes/comics/Reframing.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/ui/Canvas.h"
#include "scenes/comics/SpeechBubble.h"

namespace trunvale {
namespace {

/// How far the middle of a prop keeps from the edge of its panel, so that most of it is seen.
constexpr float propMargin = 70;
constexpr float bubbleMargin = 30;

/// Its size in layout units as the interface shows it now.
Vec2 shownSize(const Object& object) {
    if (const Canvas* canvas = object.tryGet<Canvas>()) return canvas->size();
    if (!object.parent()) return object.layout.size;
    return object.layout.sizeIn(shownSize(*object.parent()));
}

/// Where something that matters reaches along one axis as laid out, and how far the camera may take it.
struct Bound {
    float low, high;
    float lowest, highest;
};

/// What the designed panel shows stays within the edges, and what an edge cuts in part is cut no more.
Bound boundOf(float low, float high, float edge) {
    return {low, high, std::min(-edge, low), std::max(edge, high)};
}

/// What the designed panel leaves outside, by its middle, is meant to be cut and holds nothing back.
std::vector<Bound> boundsOn(int axis, const Reframing::Panel& panel, Vec2 size) {
    const float designedEdge = panel.designedSize[axis] / 2, edge = size[axis] / 2;
    std::vector<Bound> bounds;
    for (const Rect& head : panel.heads) {
        const float low = head.min[axis], high = head.max[axis];
        if (std::abs(low + high) / 2 <= designedEdge) bounds.push_back(boundOf(low, high, edge));
    }
    for (const Vec2& prop : panel.props) {
        if (std::abs(prop[axis]) <= designedEdge) bounds.push_back(boundOf(prop[axis], prop[axis], edge - propMargin));
    }
    return bounds;
}

/// The closest the camera can come, up to `most`, and still keep everything within its bounds by moving across.
float closestScale(const std::vector<Bound>& bounds, float most) {
    float scale = most;
    for (const Bound& left : bounds) {
        for (const Bound& right : bounds) {
            const float spread = right.high - left.low;
            if (spread > 0) scale = std::min(scale, (right.highest - left.lowest) / spread);
        }
    }
    return scale;
}

/// The least move of the camera, at that scale, that keeps everything within its bounds.
float leastShift(const std::vector<Bound>& bounds, float scale) {
    float from = -std::numeric_limits<float>::infinity();
    float to = std::numeric_limits<float>::infinity();
    for (const Bound& bound : bounds) {
        from = std::max(from, bound.lowest - scale * bound.low);
        to = std::min(to, bound.highest - scale * bound.high);
    }
    return std::min(std::max(0.0F, from), to);
}

/// The camera moves in by as much as the panel has grown, as far as what matters allows; and across, only as far
/// as it must to move in further.
void reframe(Reframing::Panel& panel, Vec2 size) {
    const std::array bounds{boundsOn(0, panel, size), boundsOn(1, panel, size)};
    const float growth = size.y / panel.designedSize.y;
    panel.scale = std::max(closestScale(bounds[1], closestScale(bounds[0], growth)), 1.0F);
    panel.shift = {leastShift(bounds[0], panel.scale), leastShift(bounds[1], panel.scale)};
}

}  // namespace

void Reframing::onFrame(float /*dt*/) {
    for (Panel& panel : panels) {
        reframe(panel, shownSize(*panel.frame));
        panel.lens->setLocalScale(Vec3{panel.zoom * panel.scale});
        panel.lens->setLocalPosition({panel.shift, 0});
    }
    for (Bubble& bubble : bubbles) {
        const Panel& panel = panels[bubble.panel];
        Object& object = bubble.bubble->object();
        const float half = bubble.bubble->body->layout.size.x / 2;
        const Vec2 limit{std::max(panel.designedSize.x / 2 - half - bubbleMargin, std::abs(bubble.offset.x)),
                         std::max(shownSize(*panel.frame).y / 2 - bubbleMargin, bubble.offset.y)};
        const Vec2 moved = bubble.offset * panel.scale + panel.shift;
        const Vec2 offset{std::clamp(moved.x, -limit.x, limit.x), std::min(moved.y, limit.y)};
        object.setLocalPosition({bubble.centre + offset, 0});
        // The speaker moved as far as the bubble's designed place did, which the bubble may have kept short of.
        if (bubble.speaker) bubble.bubble->aimAt(*bubble.speaker * panel.scale + moved - offset);
    }
}

}  // namespace trunvale
