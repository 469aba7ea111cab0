#pragma once

#include <string>

#include "driver/Session.h"

namespace trunvale {

/// Carries out one line of the driver's language (docs/driver.md), and gives its answer as one line of JSON.
std::string answer(Session& session, const std::string& line);

}  // namespace trunvale
