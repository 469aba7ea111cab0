#pragma once

#include "platform/core/Math.h"

namespace trunvale {

class Painter;
struct Plane;

/// Stands in for a picture whose file is still on its way: a ring of dots in the middle of `area` (in the pixels that
/// `screen` takes to clip space) that fills as `progress` goes from 0 to 1, with one dot running round it so that the
/// player sees that it is alive. `seconds` is any clock that runs on.
void paintWaiting(Painter& painter, const Plane& screen, const Rect& area, float progress, float seconds);

}  // namespace trunvale
