#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/scene/Object.h"

namespace trunvale {

enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Tint, Picture, Show, Active };
enum class Easing { InOut, Linear, In, Out, Back, Bounce, Elastic, Step, Spline };

/// `t` runs from 0 to 1, and so does the result, but for overshoot.
float ease(Easing easing, float t);

/// One channel of one object over a clip, in the game's own directions: y up, anticlockwise.
struct Track {
    struct Key {
        float at = 0;  // as a fraction of the clip
        glm::vec4 value{0};
        const Picture* picture = nullptr;
        Easing easing = Easing::InOut;
    };

    int target = 0;
    Channel channel = Channel::X;
    bool loops = false;
    std::vector<Key> keys;

    /// Adds its value at that fraction of the clip to a pose. What changes in steps needs a weight of one half.
    void applyTo(Pose& pose, float at, float weight) const;

private:
    glm::vec4 between(std::size_t before, float at) const;
};

}  // namespace trunvale
