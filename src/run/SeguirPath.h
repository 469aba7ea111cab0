#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class Path;

/// Carries a decoration round a path.
class SeguirPath : public Component {
public:
    Ref<Path> path;
    float speed = 5;
    float distanceTravelled = 0;

    void onFrame(float dt) override;
};

}  // namespace trunvale
