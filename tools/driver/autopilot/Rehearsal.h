#pragma once

#include "driver/autopilot/Plan.h"

namespace trunvale::autopilot {

/// Where the steering thumb has to point for the player to head for `wanted`. It shakes to and fro under a thief, and
/// overshoots as far as the screen allows against the office man's weight.
float aimFor(const Self& self, float wanted, float shake);

/// Runs the plan in the mind, on a sketch of the player's rules, and gives the distance that it would lose against a
/// clear run at turbo speed.
float rehearse(const Plan& plan, const Grip& grip, const Outlook& outlook);

}  // namespace trunvale::autopilot
