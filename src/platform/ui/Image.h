#pragma once

#include "platform/render/Graphic.h"

namespace trunvale {

struct Picture;

/// A picture fitted to its object's rectangle, or without one a plain colour. A sliced picture is always stretched.
class Image : public Graphic {
public:
    enum class Fit {
        /// As large as fits, in its own proportions.
        Contain,
        Stretch,
        /// Repeated at its own size from the centre, and cut off at the edges.
        Tile,
    };

    explicit Image(const Picture* shown = nullptr, Fit fitting = Fit::Contain) : picture(shown), fit(fitting) {}

    void paint(Painter& painter, const Plane& plane, Vec2 size, const Colour& tint) const override;

    const Picture* picture;
    Fit fit;
    /// Only the picture's shape, filled with `colour`.
    bool silhouette = false;

private:
    const Picture* shown() const;
};

}  // namespace trunvale
