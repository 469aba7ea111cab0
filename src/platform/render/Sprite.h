#pragma once

#include "platform/render/Graphic.h"

namespace trunvale {

struct Picture;

/// A picture at its own size, with its pivot on the object.
class Sprite : public Graphic {
public:
    explicit Sprite(const Picture* shown = nullptr, int drawingOrder = 0) : picture(shown) { order = drawingOrder; }

    /// The picture, unless a clip puts another in its place.
    const Picture* shown() const;
    void paint(Painter& painter, const Plane& plane, Vec2 size, const Colour& tint) const override;

    const Picture* picture;
    /// Writing and signs with a handedness do not: mirrored with their figure, they are mirrored back about their
    /// pivot.
    bool flips = true;
};

}  // namespace trunvale
