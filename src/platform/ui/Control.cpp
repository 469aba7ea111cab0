/*
 * Turns presses and drags into callbacks and shapes: `squash` follows from `held_` and the time
 * since it changed, and a slider's value moves its fill and knob.
 */
#include "platform/ui/Control.h"

#include "platform/animation/Track.h"
#include "platform/scene/World.h"
#include "platform/ui/Input.h"

namespace trunvale {
namespace {

constexpr Vec2 heldScale{0.96F, 0.92F};
constexpr float pressSeconds = 0.06F;
constexpr float springSeconds = 0.45F;

}  // namespace

void Control::onDisable() {
    world().input().letGoOf(*this);
}

void Button::press(Vec2 /*point*/, Vec2 /*size*/) {
    held_ = true;
    sinceChange_ = 0;
    if (onPress) onPress();
}

void Button::release(bool completed) {
    held_ = false;
    // One no longer live starts with the spring already over, so it is drawn at full size at once.
    sinceChange_ = isLive() ? 0 : springSeconds;
    if (onRelease) onRelease();
    if (completed && onClick) onClick();
}

Vec2 Button::squash() const {
    if (!squashes) return Vec2{1};
    if (held_) return approach(Vec2{1}, heldScale, sinceChange_ / pressSeconds);
    if (sinceChange_ >= springSeconds) return Vec2{1};
    return heldScale + (1.0F - heldScale) * ease(Easing::Elastic, sinceChange_ / springSeconds);
}

void Button::onFrame(float /*dt*/) {
    // Unscaled, so buttons still spring back while `time.scale` is 0.
    sinceChange_ += world().time.realFrame;
}

void Toggle::setOn(bool on) {
    on_ = on;
    if (mark) mark->setActive(on);
}

void Toggle::release(bool completed) {
    // `onClick` runs in here, and so still finds the old state.
    Button::release(completed);
    if (!completed) return;
    setOn(!on_);
    if (onChange) onChange(on_);
}

void Slider::setValue(float value) {
    value = std::clamp(value, 0.0F, 1.0F);
    if (value == value_) return;
    value_ = value;
    show();
    if (onChange) onChange();
}

void Slider::drag(Vec2 point, Vec2 size) {
    // The point counts from the middle: with a width of 400 and a margin of 20, 90 / 360 + 0.5
    // gives 0.75.
    if (std::isfinite(point.x)) setValue(point.x / (size.x - 2 * margin) + 0.5F);
}

void Slider::show() const {
    if (fill) fill->layout.anchorMax.x = value_;
    if (knob) knob->layout.anchorMin.x = knob->layout.anchorMax.x = value_;
}

}  // namespace trunvale
