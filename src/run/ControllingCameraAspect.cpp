/*
 * Fits the viewport at creation and again in each frame, so a change of screen size is picked up.
 */
#include "run/ControllingCameraAspect.h"

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace trunvale {

void ControllingCameraAspect::onCreate() {
    camera_ = object().get<Camera>();
    fit();
}

void ControllingCameraAspect::fit() const {
    const Vec2 screen = world().screenSize;
    const float widthOver = (screen.x / screen.y) / (16.0F / 9);
    // A 4:3 screen gives widthOver 0.75: full width, and the height from 0.125 to 0.875.
    const Vec2 size = widthOver < 1 ? Vec2{1, widthOver} : Vec2{1 / widthOver, 1};
    camera_->viewport = {(1.0F - size) / 2.0F, (1.0F + size) / 2.0F};
}

}  // namespace trunvale
