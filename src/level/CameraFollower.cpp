/*
 * Copies the camera's x and z to its object, rounded to the nearest multiple of a period above 0:
 * with 4, x 9 becomes 8.
 */
#include "level/CameraFollower.h"

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace trunvale {

void CameraFollower::onStart() {
    camera_ = world().find<Camera>();
}

void CameraFollower::onAnimate() {
    const auto snapped = [&](float value) { return period_ > 0 ? std::round(value / period_) * period_ : value; };
    const Vec3 eye = camera_->object().position();
    object().setPosition({snapped(eye.x), 0, snapped(eye.z)});
}

}  // namespace trunvale
