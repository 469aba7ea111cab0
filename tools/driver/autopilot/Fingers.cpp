/*
 * Turns wishes about buttons into touches, with one finger for each role. What is held is read
 * back from the world's input and not remembered, so a touch that has ended there counts as ended
 * here.
 */
#include "driver/autopilot/Fingers.h"

namespace trunvale::autopilot {

void Fingers::beginFrame() {
    secondsToNextTap_ -= session_.world().time.realFrame;
    lift(Tapping);
}

void Fingers::steerAt(Vec2 position) {
    session_.touch(Steering, position);
}

void Fingers::hold(std::string_view action) {
    if (!action.empty() && held() == action) return;
    // The old button is let go even if it is too soon to press the new one. Calling again on later
    // frames makes up for that.
    lift(Holding);
    if (!action.empty()) press(Holding, action);
}

void Fingers::tap(std::string_view action) {
    press(Tapping, action);
}

void Fingers::liftAll() {
    for (const Finger finger : {Steering, Holding, Tapping}) lift(finger);
}

std::string_view Fingers::held() const {
    const Input::Touch* touch = touchOf(Holding);
    return touch && touch->control ? touch->control->action : std::string_view{};
}

const Input::Touch* Fingers::touchOf(Finger finger) const {
    for (const Input::Touch& touch : session_.world().input().touches()) {
        if (touch.finger == finger) return &touch;
    }
    return nullptr;
}

void Fingers::press(Finger finger, std::string_view action) {
    // Held and tapped buttons share this countdown; steering does not use it.
    if (secondsToNextTap_ > 0) return;
    const auto place = session_.placeOf(action);
    if (!place) return;
    session_.touch(finger, *place);
    secondsToNextTap_ = secondsBetweenTaps;
}

void Fingers::lift(Finger finger) {
    if (touchOf(finger)) session_.lift(finger);
}

}  // namespace trunvale::autopilot
