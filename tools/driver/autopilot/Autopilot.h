#pragma once

#include "driver/Session.h"

namespace trunvale {

/// Hands the races of that session to a machine player, until `session.pilot` is cleared, which lifts its fingers.
/// It reads the scene but acts only by touch, closes the guide's panels, and does nothing outside a running race.
void engageAutopilot(Session& session);

}  // namespace trunvale
