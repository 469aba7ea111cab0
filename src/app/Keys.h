#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace trunvale {

class Camera;
class World;

/// The page has these by their numbers.
enum class Key { Up, Down, Turbo, Hide, Weapon, Pause, Next };

/// Lets a keyboard stand in for the thumbs. A key is a finger on the button that a thumb would press, so the game knows
/// of nothing but touches, and a button that is hidden or covered is out of a key's reach too.
class Keys {
public:
    explicit Keys(World& world) : world_(world) {}

    void set(Key key, bool down);
    void releaseAll() { down_.clear(); }
    /// The player is leaving the game for a while: a race that is running is paused at the next frame, as its pause
    /// button pauses it, so that he comes back to it paused rather than to whatever ran into him meanwhile.
    void pauseRace();
    /// Before each frame.
    void moveFingers();

private:
    bool isDown(Key key) const { return down_.contains(key); }
    std::optional<Vec2> placeOf(std::string_view action) const;
    void hold(int finger, std::string_view action, bool down);
    void steer();

    World& world_;
    std::set<Key> down_, pressed_;
    /// The steering finger's height in the view of this camera, which lasts for one race.
    Ref<Camera> camera_;
    float height_ = 0;
};

}  // namespace trunvale
