#pragma once

#include "scenes/kit/Widgets.h"

namespace trunvale {

/// The till receipt on which the guide speaks, in the menus and in the race. It lies right of the screen's centre, and
/// points to the left, where he stands.
Object& addGuidePaper(Object& screen);

/// Where his words go on it.
constexpr Spot guideLine{{0, 42}, {1040, 330}};

}  // namespace trunvale
