#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

/// A perspective view along its object's z axis, pitched down by the object's rotation about x.
class Camera : public Component {
public:
    /// Screen points are pixels from the bottom left.
    Ray rayThrough(Vec2 screenPoint) const;
    Vec2 screenPointOf(const Vec3& point) const;

    Rect viewportInPixels() const;
    glm::mat4 worldToClip() const;

    /// Vertical, in degrees.
    float fieldOfView = 40;
    /// In fractions of the screen.
    Rect viewport{{0, 0}, {1, 1}};

private:
    /// How far the view reaches to the right and upwards at a distance of 1.
    Vec2 opening() const;
};

}  // namespace trunvale
