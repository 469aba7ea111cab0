/*
 * Turns the queued finger events into calls on controls. begin finds the control under a finger
 * and presses it, move passes drags on, and end takes the finger off the list and releases the
 * control. The Touch entry ties a finger to its control until then, or until letGoOf cuts the tie.
 */
#include "platform/ui/Input.h"

#include <optional>

#include "platform/ui/Canvas.h"
#include "platform/ui/Inspection.h"

namespace trunvale {
namespace {

// A thumb rolls a little as it lifts.
constexpr float liftSlack = 30;

// Looked up anew for each event, so a control that moves under the finger is measured where it is
// now.
std::optional<Placement> placementOf(const Control& control) {
    std::optional<Placement> found;
    walkInterface(control.world(), [&](const Object& object, const Placement& placement) {
        if (object.control() == &control) found = placement;
        return !found && !object.figure();
    });
    return found;
}

}  // namespace

void Input::dispatch() {
    for (const Event& event : events_) {
        const auto known =
            std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == event.finger; });
        if (event.kind == Event::CancelAll) {
            while (!touches_.empty()) end(0, false);
        } else if (event.kind == Event::Touch) {
            known == touches_.end() ? begin(event.finger, event.position) : move(*known, event.position);
        } else if (known != touches_.end()) {
            end(known - touches_.begin(), event.kind == Event::Lift);
        }
    }
    events_.clear();
}

void Input::letGoOf(Control& control) {
    for (Touch& touch : touches_) {
        if (touch.control != &control) continue;
        // Cleared before the release, so that the later lift of this finger finds no control to
        // release again.
        touch.control = nullptr;
        // A scene that is going has nobody left to tell.
        if (!control.object().isRemoved()) control.release(false);
    }
}

void Input::begin(int finger, Vec2 position) {
    Control* control = controlAt(world_, position);
    // A control belongs to one finger. A second one is still listed, but without a control, so its
    // moves and lift reach nothing.
    if (std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.control == control; })) {
        control = nullptr;
    }
    touches_.push_back({finger, position, control});
    if (const auto placement = control ? placementOf(*control) : std::nullopt) {
        control->press(placement->toScreen.inverse(position), placement->size);
    }
}

void Input::move(Touch& touch, Vec2 position) {
    if (std::exchange(touch.position, position) == position || !touch.control) return;
    if (const auto placement = placementOf(*touch.control)) {
        touch.control->drag(placement->toScreen.inverse(position), placement->size);
    }
}

void Input::end(std::size_t index, bool lifted) {
    // A copy, as the entry is erased before the release: whatever release calls no longer finds
    // this touch.
    const Touch touch = touches_[index];
    touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(index));
    if (!touch.control) return;
    auto placement = lifted ? placementOf(*touch.control) : std::nullopt;
    if (!placement) return touch.control->release(false);
    // Something may have come to cover the control while it was held.
    const bool uncovered = controlAt(world_, touch.position) == touch.control ||
                           controlAt(world_, placement->area().centre()) == touch.control;
    // Grows the rectangle by 30 on every side, after its true area has served to test for cover.
    placement->size += 2 * liftSlack;
    touch.control->release(uncovered && placement->contains(touch.position));
}

}  // namespace trunvale
