/*
 * Turns screen points into rays and world points into screen pixels, from the object's position,
 * its pitch and the opening that the field of view gives. screenPointOf goes through the matrix of
 * worldToClip, while rayThrough goes the other way by trigonometry alone. Turns about y and z are
 * not read.
 */
#include "platform/render/Camera.h"

#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr float nearest = 0.5F;
constexpr float furthest = 100;

}  // namespace

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Rect area = viewportInPixels();
    const Vec2 aim = (screenPoint - area.centre()) / area.size() * 2.0F * opening();
    const float pitch = radians(object().localRotation().x);
    const float c = std::cos(pitch);
    const float s = std::sin(pitch);
    return {object().position(), direction({aim.x, aim.y * c - s, aim.y * s + c})};
}

Vec2 Camera::screenPointOf(const Vec3& point) const {
    const glm::vec4 clip = worldToClip() * glm::vec4{point, 1};
    const Rect area = viewportInPixels();
    return area.centre() + Vec2{clip} / clip.w * area.size() * 0.5F;
}

Rect Camera::viewportInPixels() const {
    return {viewport.min * world().screenSize, viewport.max * world().screenSize};
}

glm::mat4 Camera::worldToClip() const {
    const float pitch = radians(object().localRotation().x);
    const float c = std::cos(pitch);
    const float s = std::sin(pitch);
    const Vec2 zoom = 1.0F / opening();
    // After the division by w, a distance of 0.5 along the view gives a depth of -1, and 100 gives
    // 1.
    const float depth = (furthest + nearest) / (furthest - nearest);
    glm::mat4 matrix{{zoom.x, 0, 0, 0},
                     {0, zoom.y * c, -depth * s, -s},
                     {0, zoom.y * s, depth * c, c},
                     {0, 0, -2 * furthest * nearest / (furthest - nearest), 0}};
    // On the right the last column still holds only the depth's constant, so this product adds the
    // move to the camera to it.
    matrix[3] = matrix * glm::vec4{-object().drawnPosition(), 1};
    return matrix;
}

Vec2 Camera::opening() const {
    const Vec2 size = viewportInPixels().size();
    return Vec2{size.x / size.y, 1} * std::tan(radians(fieldOfView) / 2);
}

}  // namespace trunvale
