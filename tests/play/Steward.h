#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace trunvale {

class LaneRunner;

/// Watches a race for what must never happen: a position that is not a number, and a rival who runs inside a prop,
/// inside the shelving, or on the spot.
class Steward {
public:
    explicit Steward(const World& world);

    /// After each frame. False from the first fault on.
    bool inspect();
    const std::string& complaint() const { return complaint_; }

private:
    struct Runner {
        const Object* object;
        const LaneRunner* runner;
        /// It is not attacking, fallen or hopping, and so should be making its way round the props.
        std::function<bool()> isRunning;
        float lastX = 0;
        float secondsRunning = 0, secondsAstray = 0;
    };

    bool isInsideAProp(const Vec3& at) const;
    void inspect(Runner& rival);

    const World& world_;
    /// By their low ends.
    std::vector<Box> props_;
    std::vector<Runner> runners_;
    std::string complaint_;
};

}  // namespace trunvale
