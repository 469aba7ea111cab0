#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Sequence.h"

namespace trunvale {

class Object;
class World;

/// A behaviour on a scene object. The world calls the routines that a component overrides, while it is live.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    World& world() const { return *world_; }

    /// Enabled, on an object that is active in the hierarchy.
    bool isLive() const { return live_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// At once, when its object is first active. The rest of its scene or template can already be looked up.
    virtual void onCreate() {}
    /// Whenever it becomes live, and ceases to be.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, later than `onCreate` and before its first step or frame.
    virtual void onStart() {}
    virtual void onStep(float /*dt*/) {}
    /// In each step, between the bodies' moves and the contacts.
    virtual void onMovesDone() {}
    /// `dt` is scaled.
    virtual void onFrame(float /*dt*/) {}
    /// After every `onFrame`.
    virtual void onAnimate() {}

    /// Contacts of the volumes that report to this component. The step of entering also reports a stay.
    virtual void onEnter(Object& /*other*/) {}
    virtual void onStay(Object& /*other*/) {}
    virtual void onLeave(Object& /*other*/) {}

    /// Runs the sequence up to its first wait. It ends when this component's object is switched off or removed.
    void startSequence(Sequence sequence);

private:
    friend class Object;
    friend class Registry;

    void refresh();

    Object* object_ = nullptr;
    World* world_ = nullptr;
    unsigned routines_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
};

/// The routines that are called from lists, so that a component costs nothing for those it leaves alone.
struct Routine {
    static constexpr unsigned start = 1, step = 2, movesDone = 4, frame = 8, animate = 16;

    /// An override, public or not, no longer has the type of Component's own member.
    template <class T>
    static constexpr unsigned overriddenBy() {
        using Plain = void (Component::*)();
        using Timed = void (Component::*)(float);
        // clang-format off
        return (requires { requires std::is_same_v<decltype(&T::onStart), Plain>; } ? 0 : start) |
               (requires { requires std::is_same_v<decltype(&T::onStep), Timed>; } ? 0 : step) |
               (requires { requires std::is_same_v<decltype(&T::onMovesDone), Plain>; } ? 0 : movesDone) |
               (requires { requires std::is_same_v<decltype(&T::onFrame), Timed>; } ? 0 : frame) |
               (requires { requires std::is_same_v<decltype(&T::onAnimate), Plain>; } ? 0 : animate);
        // clang-format on
    }
};

}  // namespace trunvale
