#pragma once

#include <string>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"

namespace trunvale {

/// A baked PNG with premultiplied alpha. Its pixels are read only by whoever draws.
struct Texture {
    std::string path;
    Vec2 size{0};
};

/// A picture of a sheet, or a still that is composed of such pictures. Lengths are drawing units from its pivot, y up.
struct Picture {
    struct Piece {
        const Picture* picture;
        Affine place;
        Colour colour;
        /// As a Sprite's.
        bool flips = true;
    };

    std::string name;
    Rect bounds;
    const Texture* texture = nullptr;
    /// `min` is at the bottom left of `bounds`.
    Rect uv;
    /// The borders that keep their size when it is stretched: left and bottom, right and top.
    Vec2 sliceMin{0}, sliceMax{0};
    /// Of a still, from back to front.
    std::vector<Piece> pieces;

    bool isSliced() const { return sliceMin != Vec2{0} || sliceMax != Vec2{0}; }
    Vec2 uvAt(Vec2 fraction) const { return uv.min + uv.size() * fraction; }
};

}  // namespace trunvale
