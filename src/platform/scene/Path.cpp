/*
 * Samples a closed spline once and records the distance travelled up to each sample, so that a
 * distance can later be turned into a point by a binary search and a straight blend.
 */
#include "platform/scene/Path.h"

#include "platform/scene/Object.h"

namespace trunvale {

Path::Path(const std::vector<Vec3>& points) {
    constexpr std::size_t samplesPerSpan = 16;
    const std::size_t n = points.size();
    if (n < 2) throw Error("a path needs at least two points");
    // The bound is inclusive: four points give 65 samples, the last of which repeats the first and
    // closes the loop.
    for (std::size_t i = 0; i <= n * samplesPerSpan; ++i) {
        const std::size_t span = i / samplesPerSpan;
        const Vec3 sample = spline(points[(span + n - 1) % n], points[span % n], points[(span + 1) % n],
                                   points[(span + 2) % n], static_cast<float>(i % samplesPerSpan) / samplesPerSpan);
        distances_.push_back(i == 0 ? 0 : distances_.back() + magnitude(sample - samples_.back()));
        samples_.push_back(sample);
    }
}

Vec3 Path::pointAtDistance(float distance) const {
    // Wraps both ways: with a length of 10, 23 becomes 3 and -3 becomes 7.
    distance -= std::floor(distance / length()) * length();
    // Leaving out both ends keeps `i` between 1 and the last index, so both samples exist even if
    // rounding puts the distance at the full length.
    const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto i = static_cast<std::size_t>(after - distances_.begin());
    const float fraction = (distance - distances_[i - 1]) / (distances_[i] - distances_[i - 1]);
    return object().toWorld(approach(samples_[i - 1], samples_[i], fraction));
}

}  // namespace trunvale
