#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class Camera;

/// Keeps its object on the floor under the camera.
class CameraFollower : public Component {
public:
    /// With a `period`, it moves only by multiples of that, so a pattern that repeats so often seems to stand still.
    explicit CameraFollower(float period = 0) : period_(period) {}

    void onStart() override;
    /// After the camera has moved.
    void onAnimate() override;

private:
    Ref<Camera> camera_;
    float period_;
};

}  // namespace trunvale
