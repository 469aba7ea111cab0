#include "platform/scene/World.h"

#include "platform/physics/Physics.h"
#include "platform/ui/Input.h"

namespace trunvale {
namespace {

// After a stall the game carries on from where it was, and does not race to catch up.
constexpr float longestFrame = 0.1F;
// Of the scene that was left, in each frame: a millisecond's work or two on a slow phone.
constexpr int leftoversPerFrame = 256;

Object* tagged(const Object& parent, std::string_view tag) {
    for (const auto& child : parent.children()) {
        if (child->isActive() && child->tag() == tag) return child.get();
    }
    for (const auto& child : parent.children()) {
        if (Object* found = child->isActive() ? tagged(*child, tag) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

World::World(Services services)
    : services_(std::move(services)),
      random_(services_.seed),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      root_(*this, "world") {
    root_.activeInHierarchy_ = true;
    kept_ = &root_.addChild("kept");
    scene_ = &root_.addChild("scene");
    removed_.reserve(64);
    doomed_.reserve(64);
}

World::~World() = default;

void World::runFrame(float realSeconds) {
    registry_.startNew();
    input_->dispatch();
    time.realFrame = std::clamp(realSeconds, 0.0F, longestFrame);
    time.frame = time.realFrame * time.scale;
    scheduler_.advance(time.frame);

    runSteps();
    registry_.startNew();
    registry_.frame(time.frame);
    registry_.animate();
    scheduler_.resumeDue(Wait::Until::TimePassed);
    // What this frame created is dressed and placed before it is first drawn.
    registry_.startNew();

    removeDoomed();
    // Before the change, so that a frame that changes scene takes none of the old one apart.
    takeApartLeftovers();
    changeScene();
    scheduler_.resumeDue(Wait::Until::EndOfFrame);
    freeRemoved();
}

void World::changeScene() {
    const Scenes::Step step = scenes_.advance(*this);
    if (!step.scene) return;
    if (!step.show) {
        // Only the last load's scene is kept built.
        if (ahead_) takeDown(*std::exchange(ahead_, nullptr));
        ahead_ = &buildRoot(*step.scene);
        return;
    }
    show(*step.scene, step.builtAhead);
}

Object& World::create(const Template& from, std::optional<Vec3> position) {
    Object& object = build(from, *scene_);
    if (position) object.setLocalPosition(*position);
    object.setActive(true);
    return object;
}

Object& World::create(const Template& from, Object& parent) {
    Object& object = build(from, parent);
    object.setActive(true);
    return object;
}

void World::keepAcrossScenes(Object& object) {
    // The move waits for the change of scene: this is called while the scene's children are being walked.
    survivors_.emplace_back(object);
}

Object& World::findByTag(std::string_view tag) const {
    if (Object* found = tagged(root_, tag)) return *found;
    throw Error("no active object is tagged '" + std::string(tag) + "'");
}

Object& World::build(const Template& from, Object& parent) {
    if (!from.build) throw Error("a template was used that was never set");
    Object& object = parent.addChild(from.name);
    object.setActive(false);
    object.fromTemplate_ = true;
    instances_.push_back(&object);
    from.build(object);
    return object;
}

void World::runSteps() {
    unstepped_ += time.frame;
    // A step can stop the clock, and then the frame's other steps do not happen.
    while (time.scale > 0 && !time.stepsHeld && unstepped_ >= time.step) {
        const float dt = time.step;
        unstepped_ -= dt;
        registry_.startNew();
        physics_->beginStep();
        registry_.step(dt);
        physics_->moveBodies();
        registry_.movesDone();
        physics_->reportContacts();
    }
    unstepped_ = std::min(unstepped_, time.step);
    physics_->interpolate(unstepped_ / time.step);
}

void World::removeDoomed() {
    // By index, because a removal may doom others.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        doomed_[i].secondsLeft -= time.frame;
        if (doomed_[i].secondsLeft <= 0 && doomed_[i].object) doomed_[i].object->remove();
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object || doomed.object->isRemoved(); });
}

void World::freeRemoved() {
    scheduler_.sweep();
    if (removed_.empty()) return;
    registry_.sweep();
    std::erase_if(instances_, [](const Object* object) { return object->isRemoved(); });
    for (const Ref<Object>& object : removed_) {
        if (object) object->parent_->release(*object);
    }
    removed_.clear();
}

void World::takeApartLeftovers() {
    for (int left = leftoversPerFrame; left > 0 && !leftovers_.empty(); --left) {
        const std::unique_ptr<Object> object = std::move(leftovers_.back());
        leftovers_.pop_back();
        // Its children wait their turn, so that a large branch is not taken apart at once.
        for (auto& child : object->children_) leftovers_.push_back(std::move(child));
    }
}

Object& World::buildRoot(const Scene& scene) {
    Object& root = root_.addChild(scene.name);
    root.setActive(false);
    // What the build creates goes under the root that it fills, though another scene may be the one shown.
    Object* const shown = std::exchange(scene_, &root);
    scene.build(root);
    scene_ = shown;
    return root;
}

void World::takeDown(Object& root) {
    root.remove();
    // Gone for the game at once, as every Ref to it tells, and from the memory over the frames to come.
    root.expireBranch();
    leftovers_.push_back(root_.release(root));
}

void World::show(const Scene& scene, bool builtAhead) {
    for (const Ref<Object>& object : std::exchange(survivors_, {})) {
        if (object && !object->isRemoved()) kept_->adopt(object->parent_->release(*object));
    }
    takeDown(*scene_);
    Object* const ahead = std::exchange(ahead_, nullptr);
    if (ahead && !builtAhead) takeDown(*ahead);
    freeRemoved();
    time = {};
    unstepped_ = 0;
    scene_ = builtAhead ? ahead : &buildRoot(scene);
    scene_->setActive(true);
    // Started here, so that no frame shows a scene that has not set itself up.
    registry_.startNew();
}

}  // namespace trunvale
