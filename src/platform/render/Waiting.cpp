#include "platform/render/Waiting.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"

namespace trunvale {
namespace {

constexpr int dots = 8;
constexpr float turnsPerSecond = 0.8F;
// Of the area's shorter side, and of the whole screen's height, which keeps a large picture's ring small.
constexpr float radiusInArea = 0.2F;
constexpr float largestRadius = 0.05F;
constexpr float smallestRadius = 9;
constexpr Colour ink = Colour::hex(0x3A1437);
constexpr Colour paper = Colour::hex(0xFFF6E0);

/// A round enough dot for its size: three squares, each turned by a twelfth of a turn from the last.
void paintDot(Painter& painter, const Plane& plane, float size, const Colour& colour) {
    for (const float turn : {0.0F, 30.0F, 60.0F}) {
        painter.rectangle(plane * Affine::from({0, 0}, turn, Vec2{1}), Rect::centred(Vec2{size * 0.9F}), nullptr, {},
                          {colour, Ink::Solid});
    }
}

}  // namespace

void paintWaiting(Painter& painter, const Plane& screen, const Rect& area, float progress, float seconds) {
    const float screenHeight = 2 / magnitude(Vec3{screen.y});
    const float radius = std::clamp(std::min(area.size().x, area.size().y) * radiusInArea, smallestRadius,
                                    std::max(smallestRadius, screenHeight * largestRadius));
    const int filled = static_cast<int>(std::lround(std::clamp(progress, 0.0F, 1.0F) * dots));
    const int running = static_cast<int>(std::fmod(seconds * turnsPerSecond, 1.0F) * dots);
    const float size = radius * 0.42F;
    for (int i = 0; i < dots; ++i) {
        // Clockwise from the top, as a clock fills.
        const float angle = 90 - 360.0F * static_cast<float>(i) / dots;
        const Vec2 at = area.centre() + Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * radius;
        const Plane plane = screen * Affine::from(at, 0, Vec2{1});
        if (i >= filled && i != running) {
            paintDot(painter, plane, size, ink.withAlpha(0.45F));
            continue;
        }
        const float grown = i == running ? size * 1.3F : size;
        paintDot(painter, plane, grown + radius * 0.14F, ink);
        paintDot(painter, plane, grown, paper);
    }
}

}  // namespace trunvale
