#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

struct Picture;

/// Its object's rectangle takes the touches that begin on it. By itself it only keeps them from what lies behind.
class Control : public Component {
public:
    using Argument = std::variant<std::monostate, int, std::string>;

    /// What using it does, for whoever reads the screen instead of looking at it.
    std::string action;
    Argument argument;

    /// Points are in its object's own units, from its centre.
    virtual void press(Vec2 /*point*/, Vec2 /*size*/) {}
    virtual void drag(Vec2 /*point*/, Vec2 /*size*/) {}
    /// `completed`: the finger was lifted over it, and not cancelled or moved away.
    virtual void release(bool /*completed*/) {}
    virtual Vec2 squash() const { return Vec2{1}; }
    /// Whether it also takes touches while it is faded out.
    virtual bool worksUnseen() const { return true; }

    /// Hiding it releases it, inside that very call.
    void onDisable() override;
};

/// It belongs to the finger that pressed it. Each press is followed by exactly one release.
class Button : public Control {
public:
    std::function<void()> onPress;
    std::function<void()> onRelease;
    /// After the release, if that was completed.
    std::function<void()> onClick;
    /// Shown by its object's Image while it is held, if set.
    const Picture* pressedPicture = nullptr;
    /// Off for a button that shows the press in its own way.
    bool squashes = true;

    bool isHeld() const { return held_; }

    void press(Vec2 point, Vec2 size) override;
    void release(bool completed) override;
    Vec2 squash() const override;
    bool worksUnseen() const override { return false; }
    void onFrame(float dt) override;

private:
    bool held_ = false;
    float sinceChange_ = 1;
};

/// A button that flips between on and off, and shows `mark` while on.
class Toggle : public Button {
public:
    bool isOn() const { return on_; }
    /// Does not report the change.
    void setOn(bool on);
    void release(bool completed) override;

    Ref<Object> mark;
    std::function<void(bool)> onChange;

private:
    bool on_ = false;
};

/// A value from 0 to 1 along its width, less `margin` at each end.
class Slider : public Control {
public:
    float value() const { return value_; }
    /// Reports the change, if it is one.
    void setValue(float value);

    void press(Vec2 point, Vec2 size) override { drag(point, size); }
    void drag(Vec2 point, Vec2 size) override;
    bool worksUnseen() const override { return false; }
    void onEnable() override { show(); }

    /// Children of something that spans the way between the margins: `fill` is anchored from its left end to the value,
    /// and `knob` at the value.
    Ref<Object> fill, knob;
    float margin = 0;
    std::function<void()> onChange;

private:
    void show() const;

    float value_ = 0;
};

}  // namespace trunvale
