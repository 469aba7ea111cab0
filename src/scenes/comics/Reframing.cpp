#include "scenes/comics/Reframing.h"

#include <glm/common.hpp>

#include "platform/ui/Canvas.h"
#include "scenes/comics/SpeechBubble.h"

namespace trunvale {
namespace {

/// How far the middle of a face or a prop keeps from the edge of its panel, so that most of it is seen.
constexpr float margin = 70;
constexpr float bubbleMargin = 30;

/// Its size in layout units as the interface shows it now.
Vec2 shownSize(const Object& object) {
    if (const Canvas* canvas = object.tryGet<Canvas>()) return canvas->size();
    if (!object.parent()) return object.layout.size;
    return object.layout.sizeIn(shownSize(*object.parent()));
}

float scaleFor(const Reframing::Panel& panel, Vec2 size) {
    const float growth = size.y / panel.designedSize.y;
    float scale = std::max(growth, 1.0F);
    const Vec2 reach = size / 2.0F - margin;
    for (const Vec2& point : panel.matters) {
        const Vec2 distance = glm::abs(point);
        // What the designed panel cuts off is meant to be cut, and holds nothing back; what it shows nears no edge.
        for (int axis = 0; axis < 2; ++axis) {
            if (distance[axis] == 0 || distance[axis] > panel.designedSize[axis] / 2) continue;
            scale = std::min(scale, std::max(reach[axis], distance[axis]) / distance[axis]);
        }
    }
    return std::max(scale, 1.0F);
}

}  // namespace

void Reframing::onFrame(float /*dt*/) {
    for (Panel& panel : panels) {
        panel.scale = scaleFor(panel, shownSize(*panel.frame));
        panel.lens->setLocalScale(Vec3{panel.zoom * panel.scale});
    }
    for (Bubble& bubble : bubbles) {
        const Panel& panel = panels[bubble.panel];
        Object& object = bubble.bubble->object();
        const float half = bubble.bubble->body->layout.size.x / 2;
        const float limit = std::max(panel.designedSize.x / 2 - half - bubbleMargin, std::abs(bubble.offset.x));
        const Vec2 offset{std::clamp(bubble.offset.x * panel.scale, -limit, limit), bubble.offset.y * panel.scale};
        object.setLocalPosition({bubble.centre + offset, 0});
        // The speaker moved as far as the bubble's designed place did, which the bubble may have kept short of.
        const Vec2 shortfall = bubble.offset * panel.scale - offset;
        if (bubble.speaker) bubble.bubble->aimAt(*bubble.speaker * panel.scale + shortfall);
    }
}

}  // namespace trunvale
