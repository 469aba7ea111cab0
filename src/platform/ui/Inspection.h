#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace trunvale {

class Control;
class Label;
class World;

/// The control that a touch at that pixel would reach, if any.
Control* controlAt(const World& world, Vec2 pixel);

struct ReachableControl {
    Control* control;
    Rect area;  // in pixels
};

/// Every control with an action that a touch at its centre would reach.
std::vector<ReachableControl> reachableControls(const World& world);

struct ShownLabel {
    const Label* label;
    Vec2 size;  // in layout units
    Rect area;  // in pixels
};

/// Every label that is on the screen and not faded out, covered or not.
std::vector<ShownLabel> shownLabels(const World& world);

}  // namespace trunvale
