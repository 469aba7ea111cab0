#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

/// A smooth closed curve through points given in its object's own space.
class Path : public Component {
public:
    explicit Path(const std::vector<Vec3>& points);

    /// In the world. Distances beyond the length go round again.
    Vec3 pointAtDistance(float distance) const;
    float length() const { return distances_.back(); }

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

}  // namespace trunvale
