/*
 * Works out what a track's keys say at a moment and mixes it into a pose. applyTo finds the last
 * key reached, between carries its value towards the next, and the channel decides how the result
 * enters the pose. Moves and turns add up while scales and tints multiply, so several tracks can
 * share a pose. Keys must be in order of time, with at least one.
 */
#include "platform/animation/Track.h"

namespace trunvale {
namespace {

// Four arcs of one parabola that meet at 1: the value touches 1 at about 0.36, 0.73, 0.91 and 1,
// and dips to 0.75, 0.94 and 0.98 in between.
float bounce(float t) {
    const auto arc = [t](float middle, float height) { return 7.5625F * (t - middle) * (t - middle) + height; };
    if (t < 1 / 2.75F) return arc(0, 0);
    if (t < 2 / 2.75F) return arc(1.5F / 2.75F, 0.75F);
    if (t < 2.5F / 2.75F) return arc(2.25F / 2.75F, 0.9375F);
    return arc(2.625F / 2.75F, 0.984375F);
}

}  // namespace

float ease(Easing easing, float t) {
    const float left = 1 - t;
    switch (easing) {
        case Easing::InOut: return t * t * (3 - 2 * t);
        case Easing::In: return t * t * t;
        case Easing::Out: return 1 - left * left * left;
        case Easing::Back: return 1 - 2.70158F * left * left * left + 1.70158F * left * left;
        case Easing::Bounce: return bounce(t);
        case Easing::Elastic: return std::exp2(-10 * t) * std::sin((t * 10 - 0.75F) * (2 * pi / 3)) + 1;
        case Easing::Step: return 0;
        default: return t;
    }
}

void Track::applyTo(Pose& pose, float at, float weight) const {
    std::size_t before = 0;
    while (before + 1 < keys.size() && keys[before + 1].at <= at) ++before;

    // These cannot be mixed, so the heavier clip of a blend wins. At exactly 0.5 both write, and
    // the later call stands.
    if (channel == Channel::Picture || channel == Channel::Show) {
        if (weight < 0.5F) return;
        if (channel == Channel::Picture) pose.picture = keys[before].picture;
        if (channel == Channel::Show) pose.hidden = keys[before].value.x == 0;
        return;
    }

    const glm::vec4 value = between(before, at);
    // A factor of 1 changes nothing, so a lighter weight pulls towards 1: 2 at a weight of 0.25
    // gives 1.25.
    const glm::vec4 factor = (value - 1.0F) * weight + 1.0F;
    switch (channel) {
        case Channel::X: pose.offset.x += value.x * weight; break;
        case Channel::Y: pose.offset.y += value.x * weight; break;
        case Channel::Rotation: pose.rotation += value.x * weight; break;
        case Channel::Scale: pose.scale *= factor.x; break;
        case Channel::ScaleX: pose.scale.x *= factor.x; break;
        case Channel::ScaleY: pose.scale.y *= factor.x; break;
        case Channel::Alpha: pose.tint.a *= factor.x; break;
        case Channel::Tint: pose.tint = pose.tint * Colour{factor.x, factor.y, factor.z, factor.w}; break;
        default: break;
    }
}

glm::vec4 Track::between(std::size_t before, float at) const {
    const Key& from = keys[before];
    if (before + 1 == keys.size() || at <= from.at) return from.value;
    const Key& to = keys[before + 1];
    const float t = (at - from.at) / (to.at - from.at);
    if (to.easing != Easing::Spline) return from.value + (to.value - from.value) * ease(to.easing, t);

    // A loop's last key repeats its first, so its neighbours are found one further in.
    const std::size_t last = keys.size() - 1;
    // In a loop of four keys, the first stretch takes key 2 as its earlier neighbour and the last
    // takes key 1 as its later one. Without a loop, the end key is used twice.
    const std::size_t earlier = before > 0 ? before - 1 : (loops ? last - 1 : 0);
    const std::size_t later = before + 1 < last ? before + 2 : (loops ? 1 : last);
    return spline(keys[earlier].value, from.value, to.value, keys[later].value, t);
}

}  // namespace trunvale
