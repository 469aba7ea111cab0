/*
 * Files a world's components by type and calls their routines from one list for each routine. A
 * component that goes live waits in a queue until `startNew` puts it on the lists of the routines
 * it overrides, so none is stepped before it has started. The lists hold plain pointers, so
 * `sweep` must run before removed objects are freed.
 */
#include "platform/scene/Registry.h"

#include "platform/scene/Object.h"

namespace trunvale {

void Registry::add(Component& component) {
    // The dynamic type: a component is filed under its own class, not under its bases.
    const std::type_info& type = typeid(component);
    for (Kind& kind : kinds_) {
        // Within one program a type has one name, which is quicker to compare by address.
        if (kind.type.name() == type.name()) return kind.components.push_back(&component);
    }
    kinds_.push_back({type, {&component}});
}

void Registry::sweep() {
    const auto removed = [](const Component* component) { return component->object().isRemoved(); };
    for (auto* list : {&waiting_, &stepping_, &following_, &framing_, &animating_}) std::erase_if(*list, removed);
    for (Kind& kind : kinds_) std::erase_if(kind.components, removed);
    // Keeps the rule that a kind is never empty.
    std::erase_if(kinds_, [](const Kind& kind) { return kind.components.empty(); });
}

void Registry::startNew() {
    for (std::size_t i = 0; i < waiting_.size(); ++i) {  // by index: it grows meanwhile
        Component& component = *waiting_[i];
        // One switched on, off and on again before starting is queued twice, and the second entry
        // is skipped here. One that is not live is dropped, and `refresh` queues it again when it
        // next goes live.
        if (component.started_ || !component.live_) continue;
        // Set before `onStart`, so that being switched off and on in there doesn't queue it again.
        component.started_ = true;
        if (component.routines_ & Routine::step) stepping_.push_back(&component);
        if (component.routines_ & Routine::movesDone) following_.push_back(&component);
        if (component.routines_ & Routine::frame) framing_.push_back(&component);
        if (component.routines_ & Routine::animate) animating_.push_back(&component);
        component.onStart();
    }
    waiting_.clear();
}

void Registry::step(float dt) {
    // What goes live during a pass only joins the queue, so this list doesn't grow under the loop,
    // provided that no routine calls `startNew`. The check passes over what was switched off
    // earlier in the same pass.
    for (Component* component : stepping_) {
        if (component->live_) component->onStep(dt);
    }
}

void Registry::movesDone() {
    for (Component* component : following_) {
        if (component->live_) component->onMovesDone();
    }
}

void Registry::frame(float dt) {
    for (Component* component : framing_) {
        if (component->live_) component->onFrame(dt);
    }
}

void Registry::animate() {
    for (Component* component : animating_) {
        if (component->live_) component->onAnimate();
    }
}

}  // namespace trunvale
