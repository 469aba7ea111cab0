#pragma once

#include "driver/autopilot/Outlook.h"

namespace trunvale::autopilot {

/// The button under the thumb that does not steer.
enum class Pedal { None, Turbo, Hide };

/// What both thumbs do for a tenth of a second.
struct Move {
    float across = 0;
    Pedal pedal = Pedal::Turbo;
};

inline constexpr int ticksPerMove = 5;
inline constexpr float moveSeconds = ticksPerMove * tickSeconds;
inline constexpr int moveCount = tickCount / ticksPerMove;

using Plan = std::array<Move, moveCount>;

/// How the thumbs are when a plan begins.
struct Grip {
    Move move;
    float secondsToNextTap = 0;
    /// +1 or -1: which way the first move shakes a thief.
    float shake = 1;
};

}  // namespace trunvale::autopilot
