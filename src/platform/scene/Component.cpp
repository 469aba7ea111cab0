/*
 * Turns changes of the enabled flag and of the object's activity into a component's callbacks, by
 * comparing the present state with the one last reported.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace trunvale {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::startSequence(Sequence sequence) {
    if (!object_->isActiveInHierarchy()) return;
    object_->hasSequences_ = true;
    world_->scheduler_.start(std::move(sequence), *object_);
}

void Component::refresh() {
    if (!created_ && object_->isActiveInHierarchy()) {
        created_ = true;
        ++world_->creations_;
        onCreate();
    }
    // Worked out after `onCreate`, so a component that disables itself there gets no `onEnable`.
    const bool live = enabled_ && object_->isActiveInHierarchy();
    if (live == live_) return;
    // Stored before the callbacks, so a refresh from within one compares with the new state.
    live_ = live;
    if (!live) return onDisable();
    if (!started_ && routines_ != 0) world_->registry_.queueStart(*this);
    onEnable();
}

}  // namespace trunvale
