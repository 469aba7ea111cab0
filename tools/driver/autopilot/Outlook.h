#pragma once

#include <array>
#include <vector>

namespace trunvale {
class Object;
}

// What the autopilot expects of the next second and a half. `along` grows in the running direction, and `across` is z
// from the lane's centre line. Whatever it weighs, it weighs as a distance lost.
namespace trunvale::autopilot {

inline constexpr float tickSeconds = 0.02F;
inline constexpr int tickCount = 75;

struct Span {
    float low = 0, high = 0;

    Span operator+(float shift) const { return {low + shift, high + shift}; }
    Span widened(float margin) const { return {low - margin, high + margin}; }
    bool contains(float value) const { return low <= value && value < high; }
    bool overlaps(const Span& other) const { return low < other.high && other.low < high; }
};

struct Prop {
    const Object* object;
    Span along, across;
    /// The share of the aisle's width in which racers notice it.
    Span zone;
};

/// What touching something costs, out in the open and hidden in the cart. Less than nothing is a gain.
struct Stake {
    float exposed = 0, hidden = 0;
};

/// Anything in the aisle that is not a prop.
struct Thing {
    enum class Effect { None, Boosts, Bumps, Clings };

    struct Glimpse {
        Span along, across;
        Stake stake;
        /// While it is alongside, the steering cannot get past it.
        bool blocks = false;
    };

    Effect effect = Effect::None;
    std::array<Glimpse, tickCount> at;
};

struct Self {
    float along = 0, across = 0;
    float direction = 1;
    float speed = 0, sprint = 0;
    /// Seconds left of the office man's weight on the steering, and of being beyond attack.
    float clungFor = 0, immuneFor = 0;
    bool carriesThief = false;
    bool canTurbo = false, canHide = false, turboIsForced = false;
};

struct Outlook {
    Self self;
    std::vector<Prop> props;
    std::vector<Thing> things;
};

}  // namespace trunvale::autopilot
