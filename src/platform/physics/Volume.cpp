/*
 * Keeps a trigger box known to the physics: creation turns the object's tag into a bit and marks
 * the ancestors that carry it, while enabling, disabling and moving add, remove and queue it.
 */
#include "platform/physics/Volume.h"

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace trunvale {

Volume& Volume::reportTo(Component& listener, std::initializer_list<std::string_view> tags) {
    listener_ = &listener;
    hears_ = tags.size() == 0 ? ~std::uint64_t{0} : 0;
    for (const std::string_view tag : tags) hears_ |= world().physics().bitOf(tag);
    return *this;
}

Box Volume::bounds() const {
    bool mirrored = false;
    // Two mirrorings cancel out, so only an odd number of negative x scales swaps the sides: an
    // extent from -1 to 3 in x becomes -3 to 1.
    for (const Object* o = &object(); o; o = o->parent()) mirrored ^= o->localScale().x < 0;
    Box box = extent_;
    if (mirrored) {
        box.min.x = -extent_.max.x;
        box.max.x = -extent_.min.x;
    }
    const Vec3 position = object().position();
    return {box.min + position, box.max + position};
}

void Volume::onCreate() {
    Object* carrier = &object();
    if (carrier->volume_) carrier->fail("has two volumes");
    carrier->volume_ = this;
    // Stops at a carrier already marked, as the chain above it was listed when it was marked; so
    // none is listed twice.
    for (; carrier->parent_ && !carrier->carriesVolumes_; carrier = carrier->parent_) {
        carrier->carriesVolumes_ = true;
        carrier->parent_->volumeCarriers_.push_back(carrier);
    }
    is_ = object().tag().empty() ? 0 : world().physics().bitOf(object().tag());
}

void Volume::onEnable() {
    world().physics().add(*this);
}

void Volume::onDisable() {
    world().physics().remove(*this);
}

void Volume::markMoved() {
    if (moved_ || !isLive()) return;
    moved_ = true;
    world().physics().moved_.push_back(this);
}

}  // namespace trunvale
