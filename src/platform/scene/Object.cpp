/*
 * Keeps the tree of scene objects and passes changes of activity, removal and movement down its
 * branches. Switching an object rewrites the activity of its branch and then refreshes the
 * components, whose callbacks may come back in here to add, switch or remove objects. Removal
 * marks and switches off a branch at once, but leaves it in the tree for the world to free. Places
 * are stored relative to the parent, and world positions are worked out by walking up the parents.
 */
#include "platform/scene/Object.h"

#include "platform/physics/Volume.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

// Turns the pair in place, from `a` towards `b`. Callers pass (x, y), (y, z) or (z, x), so one
// function serves all three axes. Leaving at 0 degrees skips the arithmetic for the axes that are
// not turned.
void turn(float& a, float& b, float degrees) {
    if (degrees == 0) return;
    const Vec2 turned = Affine::from(Vec2{0}, degrees, Vec2{1})({a, b});
    a = turned.x;
    b = turned.y;
}

auto positionAmong(std::vector<std::unique_ptr<Object>>& siblings, const Object& object) {
    return std::find_if(siblings.begin(), siblings.end(), [&](const auto& other) { return other.get() == &object; });
}

}  // namespace

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {
    ++world_.creations_;
}

Object::~Object() = default;

const std::string& Object::templateName() const {
    static const std::string none;
    return fromTemplate_ ? name_ : none;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) fail("has no child number " + std::to_string(index));
    return *children_[static_cast<std::size_t>(index)];
}

// For "scale/direction" it finds the child "scale" and asks that for "direction". Only the first
// child of a matching name is followed: if the rest of the path fails there, later siblings of the
// same name are not tried.
Object& Object::child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? *child : child->child(path.substr(slash + 1));
    }
    fail("has no child '" + std::string(path) + "'");
}

Object& Object::descendant(std::string_view name) const {
    if (Object* found = tryDescendant(name)) return *found;
    fail("has nothing named '" + std::string(name) + "' below it");
}

// All direct children are compared before any branch is entered, but the branches are then
// searched one after another. A match deep below the first child therefore wins over a shallower
// one below the second.
Object* Object::tryDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    for (const auto& child : children_) {
        if (Object* found = child->tryDescendant(name)) return found;
    }
    return nullptr;
}

Object& Object::addChild(std::string name, Vec3 localPosition) {
    Object& child = adopt(std::make_unique<Object>(world_, std::move(name)));
    child.position_ = localPosition;
    // Components are attached after this, so under an active parent they are created as soon as
    // they are added.
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

void Object::moveToBack() {
    const auto here = positionAmong(parent_->children_, *this);
    // Only the siblings before it shift: with a, b, c, d and `here` at c, the order becomes c, a,
    // b, d.
    std::rotate(parent_->children_.begin(), here, here + 1);
}

void Object::setActive(bool active) {
    if (active == active_ || (active && removed_)) return;
    active_ = active;
    // Under an inactive parent the branch is inactive either way. The flag is kept, and counts
    // once the parent's own activity spreads down.
    if (!parent_->activeInHierarchy_) return;
    // The whole branch changes before any of its components hears of it, so that they can find each other.
    spreadActivity();
    refreshComponents();
}

void Object::remove() {
    if (removed_) return;
    // Marked before it is switched off, so that a component's `onDisable` can neither switch the
    // branch on again nor remove it a second time.
    markRemoved();
    world_.removed_.emplace_back(this);
    setActive(false);
}

void Object::removeAfter(float seconds) {
    world_.doomed_.push_back({this, seconds});
}

void Object::setLocalPosition(const Vec3& position) {
    position_ = position;
    if (carriesVolumes_) moveVolumes();
}

void Object::setLocalRotation(const Vec3& degrees) {
    rotation_ = degrees;
    if (carriesVolumes_) moveVolumes();
}

void Object::setLocalScale(const Vec3& scale) {
    scale_ = scale;
    if (carriesVolumes_) moveVolumes();
}

void Object::setPosition(const Vec3& position) {
    setLocalPosition(parent_->toLocal(position));
}

// The root and the scenes under it never move, so these two stop short of them.
Vec3 Object::toWorld(Vec3 local) const {
    // Scale comes first, then the turns about z, x and y, then the offset. With scale 2, 90
    // degrees about z and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2,
    // 0), then (5, 2, 0).
    for (const Object* o = this; o->parent_ && o->parent_->parent_; o = o->parent_) {
        local *= o->scale_;
        turn(local.x, local.y, o->rotation_.z);
        turn(local.y, local.z, o->rotation_.x);
        turn(local.z, local.x, o->rotation_.y);
        local += o->position_;
    }
    return local;
}

// Undoes `toWorld` from the outermost parent inwards, each step in reverse order, so a change to
// the order there must be mirrored here. It divides by the scale, which must not be 0 on any axis.
Vec3 Object::toLocal(const Vec3& world) const {
    if (!parent_ || !parent_->parent_) return world;
    Vec3 local = parent_->toLocal(world) - position_;
    turn(local.z, local.x, -rotation_.y);
    turn(local.y, local.z, -rotation_.x);
    turn(local.x, local.y, -rotation_.z);
    return local / scale_;
}

Vec3 Object::drawnPosition() const {
    Vec3 drawn = position();
    for (const Object* o = this; o; o = o->parent_) drawn += o->lag_;
    return drawn;
}

void Object::fail(const std::string& what) const {
    std::string path = name_;
    for (const Object* o = parent_; o && o->parent_; o = o->parent_) path.insert(0, o->name_ + "/");
    throw Error("object '" + path + "' " + what);
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    // What is added to a removed object counts as removed too, and so can't be switched on.
    child->removed_ = removed_;
    return *children_.emplace_back(std::move(child));
}

// `child` must be one of the children. Its entry among the volume carriers goes too, or a later
// move would still reach it from here.
std::unique_ptr<Object> Object::release(const Object& child) {
    std::erase(volumeCarriers_, &child);
    const auto place = positionAmong(children_, child);
    std::unique_ptr<Object> released = std::move(*place);
    children_.erase(place);
    return released;
}

void Object::attach(std::unique_ptr<Component> component, unsigned routines) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.world_ = &world_;
    added.routines_ = routines;
    // Owner, world and registration are in place before `refresh`, since that may run `onCreate`
    // at once, which can use all three.
    world_.registry_.add(added);
    added.refresh();
}

void Object::spreadActivity() {
    activeInHierarchy_ = active_ && parent_->activeInHierarchy_;
    // Clearing the flag as it is read asks the scheduler just once for each time that sequences
    // were started.
    if (!activeInHierarchy_ && std::exchange(hasSequences_, false)) world_.scheduler_.stopAllOf(*this);
    for (const auto& child : children_) {
        // A child that is switched off has an inactive branch already, so nothing below it can
        // change.
        if (child->active_) child->spreadActivity();
    }
}

void Object::refreshComponents() {
    // By index, because what the components do may add to either list.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshComponents();
}

// The whole branch is marked, because the registry's sweep asks each component's own object
// whether it is removed.
void Object::markRemoved() {
    removed_ = true;
    for (const auto& child : children_) child->markRemoved();
}

void Object::expireBranch() {
    expire();
    for (const auto& component : components_) component->expire();
    for (const auto& child : children_) child->expireBranch();
}

// Follows only the children known to carry volumes, so moving a large branch doesn't visit the
// rest of it.
void Object::moveVolumes() {
    if (volume_) volume_->markMoved();
    for (Object* carrier : volumeCarriers_) carrier->moveVolumes();
}

}  // namespace trunvale
