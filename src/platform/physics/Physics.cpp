/*
 * Finds which volumes overlap and tells their listeners, casts rays, and passes each phase of a
 * step on to the bodies. `beginStep` has to come before anything moves, as `moveBodies` measures
 * from the positions it notes. `reportContacts` then refiles the moved volumes into strips of x,
 * collects the contacts in order and compares them with those of the step before.
 */
#include "platform/physics/Physics.h"

#include <limits>

#include "platform/physics/Body.h"
#include "platform/physics/Volume.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

// Whatever lies beyond the strips shares the outermost one, which is slower but just as right.
constexpr float cellWidth = 4;
constexpr float firstCellX = -64;

// With 256 strips, x = 0 gives 16 and x = 1000 gives 266, cut to 255. The cut is made before the
// cast, since a huge float would overflow the int.
int cellAt(float x, int cellCount) {
    const float cell = (x - firstCellX) / cellWidth;
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(cellCount - 1))) : 0;
}

// Narrows the stretch of the ray that lies between the box's planes, axis by axis, in multiples of
// the direction's length. Starting at 0 drops boxes behind the origin and gives 0 from inside one.
// From x = 0 with direction 2, planes at 4 and 6 give 2 to 3.
std::optional<float> distanceTo(const Box& box, const Ray& ray) {
    float enters = 0;
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float a = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    // A ray parallel to an axis and outside the box there can make both ends infinite, which the
    // first test alone would let through.
    if (enters > leaves || std::isinf(enters)) return {};
    return enters;
}

}  // namespace

Physics::Physics(World& world) : world_(world) {
    // Room for a crowd, so that one on the move allocates nothing.
    for (auto& cell : cells_) cell.reserve(64);
    contacts_.reserve(256);
    before_.reserve(256);
}

std::optional<Vec3> Physics::castRay(const Ray& ray, unsigned layerMask) const {
    std::optional<float> nearest;
    world_.forEach<RayTarget>([&](const RayTarget& target) {
        const auto distance = (target.layer & layerMask) ? distanceTo(target.bounds, ray) : std::nullopt;
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    });
    if (!nearest) return {};
    return ray.origin + ray.direction * *nearest;
}

void Physics::beginStep() {
    for (Body* body : bodies_) body->stepStart_ = body->position();
}

void Physics::moveBodies() {
    for (Body* body : bodies_) body->move();
}

void Physics::interpolate(float fraction) {
    for (Body* body : bodies_) body->interpolate(fraction);
}

// Listeners may switch volumes off while they are being told, so each loop looks at `hearer`
// again. A fresh contact gets its stay in the same step as its entry.
void Physics::reportContacts() {
    findContacts();
    compareWithLastStep();
    for (const Contact& contact : contacts_) {
        if (contact.hearer && contact.fresh) contact.hearer->listener_->onEnter(contact.other->object());
    }
    for (const Contact& contact : contacts_) {
        if (contact.hearer) contact.hearer->listener_->onStay(contact.other->object());
    }
    for (const Contact& contact : before_) {
        if (contact.hearer) contact.hearer->listener_->onLeave(contact.other->object());
    }
    before_.clear();
}

// The first tag gets bit 1, the fourth 8. The list keeps views, so a tag's characters must outlive
// this object.
std::uint64_t Physics::bitOf(std::string_view tag) {
    const auto index = std::find(tags_.begin(), tags_.end(), tag) - tags_.begin();
    if (index == 64) throw Error("volumes can be told apart by 64 tags at most");
    if (index == std::ssize(tags_)) tags_.push_back(tag);
    return std::uint64_t{1} << index;
}

void Physics::add(Volume& volume) {
    volume.serial_ = ++lastSerial_;
    volume.markMoved();
}

void Physics::remove(Volume& volume) {
    // An empty range, which takes the volume out of every strip it is in.
    refile(volume, 0, -1);
    if (std::exchange(volume.moved_, false)) std::erase(moved_, &volume);
    for (auto* list : {&contacts_, &before_}) {
        for (Contact& contact : *list) {
            // Cleared rather than erased, because `reportContacts` may be looping over these
            // lists.
            if (contact.hearer == &volume || contact.other == &volume) contact.hearer = nullptr;
        }
    }
}

// Touches only the strips that differ: from 3..5 to 4..6 the volume leaves 3 and joins 6.
void Physics::refile(Volume& volume, int firstCell, int lastCell) {
    for (int cell = volume.firstCell_; cell <= volume.lastCell_; ++cell) {
        if (cell < firstCell || cell > lastCell) std::erase(cells_[cell], &volume);
    }
    for (int cell = firstCell; cell <= lastCell; ++cell) {
        if (cell < volume.firstCell_ || cell > volume.lastCell_) cells_[cell].push_back(&volume);
    }
    volume.firstCell_ = firstCell;
    volume.lastCell_ = lastCell;
}

void Physics::findContacts() {
    before_.swap(contacts_);
    for (const Contact& contact : before_) {
        // Two volumes that both stayed still touch as before. Contacts with a moved one are looked
        // for afresh below.
        if (contact.hearer && !contact.hearer->moved_ && !contact.other->moved_) contacts_.push_back(contact);
    }
    // All bounds and strips are renewed before the first search, or a volume would be compared
    // with where another used to be.
    for (Volume* volume : moved_) {
        volume->bounds_ = volume->bounds();
        refile(*volume, cellAt(volume->bounds_.min.x, cellCount), cellAt(volume->bounds_.max.x, cellCount));
    }
    // Each is marked still once it has looked, so that two that both moved are paired only by the later one.
    for (Volume* volume : moved_) {
        findContactsOf(*volume);
        volume->moved_ = false;
    }
    moved_.clear();
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& a, const Contact& b) { return a.order < b.order; });
}

void Physics::findContactsOf(Volume& volume) {
    const auto note = [&](Volume& hearer, Volume& other) {
        // Sorts by hearer first and then by the other, as the hearer's serial fills the upper 32
        // bits.
        contacts_.push_back({std::uint64_t{hearer.serial_} << 32 | other.serial_, &hearer, &other});
    };
    for (int cell = volume.firstCell_; cell <= volume.lastCell_; ++cell) {
        for (Volume* other : cells_[cell]) {
            const bool hears = volume.hears_ & other->is_;
            const bool heard = other->hears_ & volume.is_;
            // The volume itself is in these strips too, and is passed over because its own
            // `moved_` is still set.
            if (!(hears || heard) || other->moved_ || !volume.bounds_.overlaps(other->bounds_)) continue;
            // A pair that shares several strips counts in the first.
            if (cell != std::max(volume.firstCell_, other->firstCell_)) continue;
            if (volume.listener_ == other->listener_) continue;
            if (hears) note(volume, *other);
            if (heard) note(*other, volume);
        }
    }
}

/// Marks the new contacts as fresh, and leaves standing in `before_` only those that have ended.
void Physics::compareWithLastStep() {
    // Both lists are sorted by `order`, so one pass is enough. With 1, 2, 4 before and 2, 3, 4
    // now, 3 is fresh and 1 is left to be reported as ended.
    auto old = before_.begin();
    for (Contact& contact : contacts_) {
        while (old != before_.end() && old->order < contact.order) ++old;
        contact.fresh = old == before_.end() || old->order != contact.order;
        if (!contact.fresh) old->hearer = nullptr;
    }
}

}  // namespace trunvale
