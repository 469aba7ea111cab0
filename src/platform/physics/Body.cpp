#include "platform/physics/Body.h"

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

// A longer move in one step is a jump to another place, which must not be drawn halfway.
constexpr float longestGlide = 3;

}  // namespace

Vec3 Body::position() const {
    return object().localPosition();
}

void Body::placeAt(const Vec3& position) {
    object().setLocalPosition(position);
    target_.reset();
    stepStart_ = position;
    lastMove_ = object().lag_ = Vec3{0};
}

void Body::onEnable() {
    placeAt(position());
    world().physics().bodies_.push_back(this);
}

void Body::onDisable() {
    std::erase(world().physics().bodies_, this);
}

void Body::move() {
    if (target_) object().setLocalPosition(*target_);
    target_.reset();
    lastMove_ = position() - stepStart_;
    if (std::abs(lastMove_.x) + std::abs(lastMove_.z) > longestGlide) lastMove_ = Vec3{0};
}

void Body::interpolate(float fraction) {
    object().lag_ = lastMove_ * (fraction - 1);
}

}  // namespace trunvale
