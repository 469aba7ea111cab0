/*
 * Collects one frame's drawing into a Painter, first the world through its camera, if there is
 * one, and then the interface. For the world, the drawables in reach of the view are gathered,
 * sorted by layer and rank, and painted with a matrix and tint built up from their ancestors. The
 * interface is walked object by object in pixels, and pictures still on their way are replaced by
 * a waiting sign. Both parts share the painter's state, which has to be set before each thing is
 * painted.
 */
#include "platform/render/Composer.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <tuple>

#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Figure.h"
#include "platform/render/Waiting.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace trunvale {
namespace {

constexpr float depthPerOrder = 0.01F;

/// Drawn from far to near, each as if it stood upright at its position.
bool standsUpright(Layer layer) {
    return layer == Layer::Trails || layer == Layer::Figures;
}

struct Placed {
    glm::mat4 toWorld{1};
    Colour tint;
};

// Builds the matrix and tint from the topmost object down, by recursion. The topmost object adds
// nothing of its own. An animator is settled before its object's pose is read, or the pose could
// be out of date.
Placed place(const Object& object) {
    if (!object.parent()) return {};
    Placed placed = place(*object.parent());
    if (Animator* animator = object.animator()) animator->settle();
    const Pose& pose = object.pose;
    glm::mat4& m = placed.toWorld;
    m = glm::translate(m, object.drawnLocalPosition());
    const Vec3& turn = object.localRotation();
    if (turn.y != 0) m = glm::rotate(m, radians(turn.y), {0, 1, 0});
    if (turn.x != 0) m = glm::rotate(m, radians(turn.x), {1, 0, 0});
    if (turn.z != 0) m = glm::rotate(m, radians(turn.z), {0, 0, 1});
    // The pose comes after the object's own scale, so that a puppet's root moves in drawing units like its parts.
    m = glm::translate(glm::scale(m, object.localScale()), {pose.offset, 0});
    if (pose.rotation != 0) m = glm::rotate(m, radians(pose.rotation), {0, 0, 1});
    m = glm::scale(m, {pose.scale, 1});
    // Zero alpha stands for hidden, and paintView then skips the drawable.
    placed.tint = pose.hidden ? Colour{.a = 0} : seenTint(object, placed.tint);
    return placed;
}

/// The same view, except that every point gets the depth of the upright plane at `z` that lies behind it on the screen.
glm::mat4 uprightAt(float z, const glm::mat4& worldToClip) {
    // Two points of the plane, at heights 0 and 1, give its depth on the screen as a line: base +
    // slope * y. The new depth row is base * w + slope * y, which the division by w turns into
    // just that. The rows for x, y and w stay as they are, so nothing shifts on the screen.
    const glm::vec4 low = worldToClip * glm::vec4{0, 0, z, 1};
    const glm::vec4 high = worldToClip * glm::vec4{0, 1, z, 1};
    const float slope = (high.z / high.w - low.z / low.w) / (high.y / high.w - low.y / low.w);
    const float base = (low.z - slope * low.y) / low.w;
    return glm::row(worldToClip, 2, glm::row(worldToClip, 3) * base + glm::row(worldToClip, 1) * slope);
}

// The four planes at the left, right, bottom and top of the view. A point is in view where -w <= x
// <= w, so w + x and w - x are both at least 0 there, and likewise for y.
std::array<glm::vec4, 4> sidesOf(const glm::mat4& worldToClip) {
    const glm::vec4 w = glm::row(worldToClip, 3);
    std::array sides{w + glm::row(worldToClip, 0), w - glm::row(worldToClip, 0), w + glm::row(worldToClip, 1),
                     w - glm::row(worldToClip, 1)};
    // With a normal of length 1, the dot product with a point is a distance in the world's units,
    // which paintView can compare with `reach`.
    for (glm::vec4& side : sides) side /= magnitude(Vec3{side});
    return sides;
}

}  // namespace

const Painter& Composer::paint(World& world) {
    painter_.clear();
    if (const auto* camera = world.tryFind<Camera>()) paintView(world, *camera);
    paintInterface(world);
    return painter_;
}

void Composer::paintView(World& world, const Camera& camera) {
    const glm::mat4 worldToClip = camera.worldToClip();
    const auto sides = sidesOf(worldToClip);
    seen_.clear();
    world.forEach<Drawable>([&](Drawable& drawable) {
        const Figure* figure = drawable.object().figure();
        // A Figure under a Canvas or within another Figure is painted by that one, and would
        // otherwise appear twice.
        if (!drawable.isLive() || (figure == &drawable && !figure->standsAlone())) return;
        const glm::vec4 at{drawable.object().drawnPosition(), 1};
        const auto beyond = [&](const glm::vec4& side) { return glm::dot(side, at) < -drawable.reach; };
        if (std::any_of(sides.begin(), sides.end(), beyond)) return;
        const auto order = static_cast<float>(drawable.order);
        const float z = at.z - order * depthPerOrder;
        // The negated z puts the far ones first: at z 5 and 2 the ranks are -5 and -2, so 5 is
        // painted before 2. The arrival settles ties, as std::sort alone does not keep equal
        // elements in order.
        seen_.push_back({&drawable, z, standsUpright(drawable.layer) ? -z : order, seen_.size()});
    });
    std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) {
        return std::tie(a.drawable->layer, a.rank, a.arrival) < std::tie(b.drawable->layer, b.rank, b.arrival);
    });

    painter_.state.viewport = painter_.state.scissor = camera.viewportInPixels();
    for (const Seen& seen : seen_) {
        const Placed placed = place(seen.drawable->object());
        if (placed.tint.a <= 0) continue;
        const Layer layer = seen.drawable->layer;
        // Solids come before Trails and Figures in the sorted list, so their depths are already
        // written when the upright layers test against them.
        painter_.state.depth = layer == Layer::Solids ? Painter::Depth::TestAndWrite
                               : standsUpright(layer) ? Painter::Depth::Test
                                                      : Painter::Depth::Ignore;
        const glm::mat4 view = standsUpright(layer) ? uprightAt(seen.z, worldToClip) : worldToClip;
        seen.drawable->paint(painter_, view * placed.toWorld, placed.tint);
    }
}

void Composer::paintInterface(World& world) {
    const Vec2 perPixel = 2.0F / world.screenSize;
    // Maps pixels to clip space: on a screen 800 wide a pixel counts 0.0025, so x = 400 lands on
    // -1 + 1 = 0, the middle.
    const Plane screen{{-1, -1, 0, 1}, {perPixel.x, 0, 0, 0}, {0, perPixel.y, 0, 0}};
    painter_.state = {.viewport = {{0, 0}, world.screenSize}};
    // Only while files are on their way may a picture be missing, so the desktop never pays for the check.
    const Assets* assets = world.services().assets;
    const bool waiting = assets && assets->isAnyComing();
    if (waiting) waitingFor_ += world.time.realFrame;
    // Called only while waiting, when `assets` cannot be null.
    const auto isMissing = [&](const Texture& texture) { return !assets->hasArrived(texture.path); };
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        painter_.state.scissor = placement.visibleArea;
        if (placement.tint.a <= 0) return false;
        const Plane plane = screen * placement.toSeen;
        const Painter::Mark before = waiting ? painter_.mark() : Painter::Mark{};
        Figure* figure = object.figure();
        if (figure) {
            figure->paint(painter_, plane, placement.tint);
        } else if (const Graphic* graphic = object.graphic(); graphic && graphic->isLive()) {
            graphic->paint(painter_, plane, placement.size, placement.tint);
        }
        // Whatever would show a clear hole, in part or whole, shows that it is coming instead.
        if (const auto missing = waiting ? painter_.missingSince(before, isMissing) : std::nullopt) {
            painter_.rollBack(before);
            // Back from clip space to pixels, the reverse of `screen`: 0 becomes 1 / 0.0025 = 400
            // on a screen 800 wide.
            const Rect seen{(missing->area.min + 1.0F) / perPixel, (missing->area.max + 1.0F) / perPixel};
            const Rect area = seen.within(painter_.state.scissor);
            paintWaiting(painter_, screen, area, assets->shareArrived(missing->texture->path), waitingFor_);
        }
        // A Figure has already painted the graphics below it, so the walk is told not to go on
        // into them.
        return !figure;
    });
}

}  // namespace trunvale
