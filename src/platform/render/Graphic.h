#pragma once

#include "platform/core/Colour.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

class Painter;
struct Plane;

/// Something flat that its object shows: on the interface, or as a part of a Figure.
class Graphic : public Component {
public:
    /// `size` is that of its object's rectangle, and `tint` what the objects above pass down.
    virtual void paint(Painter& painter, const Plane& plane, Vec2 size, const Colour& tint) const = 0;

    /// Multiplies a picture; colours a text.
    Colour colour;
    /// Its place within a Figure, the highest in front.
    int order = 0;
};

}  // namespace trunvale
