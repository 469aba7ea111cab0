#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class Camera;

/// Keeps its object's camera on the largest 16:9 area in the middle of the screen, whatever shape that takes.
class ControllingCameraAspect : public Component {
public:
    void onCreate() override;
    void onFrame(float /*dt*/) override { fit(); }

private:
    void fit() const;

    Ref<Camera> camera_;
};

}  // namespace trunvale
