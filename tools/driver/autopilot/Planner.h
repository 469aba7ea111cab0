#pragma once

#include "driver/autopilot/Plan.h"
#include "platform/core/Random.h"

namespace trunvale::autopilot {

/// Keeps a plan going: it tries changes to it at random, rehearses each, and keeps those that lose less.
class Planner {
public:
    /// Once for each move.
    Move nextMove(const Grip& grip, const Outlook& outlook);

private:
    Plan varied(Plan plan);

    Plan plan_;
    /// Its own, so that thinking never draws on the game's numbers.
    Random random_{1};
};

}  // namespace trunvale::autopilot
