#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace trunvale {

class Control;
class World;

/// The fingers on the screen. The host reports them at any time, in pixels from the bottom left; the game sees them at
/// the start of the next frame, in the order in which they happened.
class Input {
public:
    struct Touch {
        int finger = 0;
        Vec2 position{0};
        /// The control that it pressed, for as long as it holds it.
        Control* control = nullptr;
    };

    explicit Input(World& world) : world_(world) {}

    /// The finger goes down there, or moves there.
    void touch(int finger, Vec2 position) { events_.push_back({Event::Touch, finger, position}); }
    void lift(int finger) { events_.push_back({Event::Lift, finger}); }
    /// Like a lift that completes no click.
    void cancel(int finger) { events_.push_back({Event::Cancel, finger}); }
    void cancelAll() { events_.push_back({Event::CancelAll}); }

    /// Those that are down, on a control or not, oldest first.
    const std::vector<Touch>& touches() const { return touches_; }

    void dispatch();
    void letGoOf(Control& control);

private:
    struct Event {
        enum Kind { Touch, Lift, Cancel, CancelAll } kind;
        int finger = 0;
        Vec2 position{0};
    };

    void begin(int finger, Vec2 position);
    void move(Touch& touch, Vec2 position);
    void end(std::size_t index, bool lifted);

    World& world_;
    std::vector<Event> events_;
    std::vector<Touch> touches_;
};

}  // namespace trunvale
