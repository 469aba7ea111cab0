#include "app/Keys.h"

#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Control.h"
#include "platform/ui/Input.h"
#include "platform/ui/Inspection.h"
#include "run/ProtagonistaController.h"

namespace trunvale {
namespace {

// Clear of the numbers that the hosts give to real fingers.
enum Finger { steeringFinger = -100, turboFinger, hidingFinger, tappingFinger };

struct Tap {
    Key key;
    std::string_view action;
};

constexpr Tap taps[] = {
    {Key::Turbo, "ApretarBotoKeepPressing"},    {Key::Weapon, "ApretarBotoAtac"},
    {Key::Pause, "ApretarBotoPause"},           {Key::Next, "ApretarBotoSeguentExplicacio"},
    {Key::Next, "ApretarBotoTancarExplicacio"},
};

// In heights of the camera's view: the aisle's near side, its middle and its far side, and the finger's way in a
// second.
constexpr float lowest = 0.235F;
constexpr float resting = 0.5047F;
constexpr float highest = 0.72F;
constexpr float steeringSpeed = 1.0F;

}  // namespace

void Keys::set(Key key, bool down) {
    if (!down) {
        down_.erase(key);
    } else if (down_.insert(key).second) {
        pressed_.insert(key);
    }
}

void Keys::pauseRace() {
    // A race that stands still already, for the pause or the guide, stays as it is: the button would start it again.
    if (world_.time.scale > 0) pressed_.insert(Key::Pause);
}

void Keys::moveFingers() {
    // First, because only the two oldest fingers can steer.
    steer();
    hold(turboFinger, "ApretarBotoTurbo", isDown(Key::Turbo));
    hold(hidingFinger, "ApretarBotoAmagarse", isDown(Key::Hide));
    for (const Tap& tap : taps) {
        if (const auto place = pressed_.contains(tap.key) ? placeOf(tap.action) : std::nullopt) {
            world_.input().touch(tappingFinger, *place);
            world_.input().lift(tappingFinger);
        }
    }
    pressed_.clear();
}

std::optional<Vec2> Keys::placeOf(std::string_view action) const {
    for (const auto& [control, area] : reachableControls(world_)) {
        if (control->action == action) return area.centre();
    }
    return {};
}

/// A key that stays down takes its button as soon as that is there, and again after it was hidden.
void Keys::hold(int finger, std::string_view action, bool down) {
    Input& input = world_.input();
    const auto holds = [&](const Input::Touch& touch) { return touch.finger == finger && touch.control; };
    if (down && std::any_of(input.touches().begin(), input.touches().end(), holds)) return;
    input.lift(finger);
    if (const auto place = down ? placeOf(action) : std::nullopt) input.touch(finger, *place);
}

void Keys::steer() {
    const auto* player = isDown(Key::Up) != isDown(Key::Down) ? world_.tryFind<ProtagonistaController>() : nullptr;
    if (!player || world_.time.scale == 0) return world_.input().lift(steeringFinger);
    if (!camera_) {
        camera_ = world_.find<Camera>();
        height_ = resting;
    }
    const float way = steeringSpeed * world_.time.realFrame;
    height_ = std::clamp(height_ + (isDown(Key::Up) ? way : -way), lowest, highest);
    // The steering half is the one behind the player.
    const Vec2 inView{player->DemanarDireccioProtagonista() > 0 ? 0.35F : 0.65F, height_};
    const Rect& view = camera_->viewport;
    const Vec2 place = (view.min + inView * view.size()) * world_.screenSize;
    if (!controlAt(world_, place)) world_.input().touch(steeringFinger, place);
}

}  // namespace trunvale
