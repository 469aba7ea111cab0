#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "platform/render/Picture.h"

namespace trunvale {

/// A flat frame of reference in clip space.
struct Plane {
    glm::vec4 origin{0};
    glm::vec4 x{0};
    glm::vec4 y{0};

    glm::vec4 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Plane operator*(const Affine& inner) const {
        return {(*this)(inner.origin), x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y};
    }
    /// Whether it shows a drawing mirrored on the screen, as it does when its x or y is turned round on the way.
    bool mirrored() const {
        const Vec2 across = Vec2{x} * origin.w - Vec2{origin} * x.w;
        const Vec2 up = Vec2{y} * origin.w - Vec2{origin} * y.w;
        return across.x * up.y - across.y * up.x < 0;
    }
    /// Itself, or mirrored back about its origin.
    Plane unmirrored() const { return mirrored() ? Plane{origin, -x, y} : *this; }
};

/// How a quad turns its texture into colour. The shader knows these by number.
struct Ink {
    enum Kind : std::uint8_t { Textured, CutOut, Silhouette, Solid, Glyph };

    Colour colour;
    Kind kind = Textured;
    /// Of a glyph: the value of its distance field at which it ends.
    float edge = 0.5F;
};

/// Collects a frame's quads, in order, into as few batches as their textures and states allow. It knows no OpenGL.
class Painter {
public:
    static constexpr std::size_t texturesPerBatch = 8;

    enum class Depth { Ignore, Test, TestAndWrite };

    struct State {
        Rect viewport;  // both in pixels
        Rect scissor;
        Depth depth = Depth::Ignore;
        bool operator==(const State&) const = default;
    };
    struct Vertex {
        glm::vec4 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> colour;
        std::array<std::uint8_t, 4> style;  // texture slot, kind of ink, edge
    };
    struct Batch {
        State state;
        std::size_t firstQuad = 0;
        std::size_t quads = 0;
        std::array<const Texture*, texturesPerBatch> textures{};
        std::size_t slots = 0;
        /// How many times over its quads fill the viewport.
        float coverage = 0;
        /// The textures that are shown so large that half their resolution would not do.
        std::bitset<texturesPerBatch> closeUp;
    };

    Painter();

    void clear();
    /// Holds for what is painted next.
    State state;

    /// Corners run anticlockwise from the one at `uv.min`.
    void quad(const std::array<glm::vec4, 4>& corners, const Texture* texture, const Rect& uv, const Ink& ink);
    void rectangle(const Plane& plane, const Rect& area, const Texture* texture, const Rect& uv, const Ink& ink);
    /// With its pivot at the plane's origin.
    void picture(const Plane& plane, const Picture& picture, const Ink& ink);

    /// How far the painting has come, so that what follows can be taken back.
    struct Mark {
        std::size_t quads = 0;
        std::size_t batches = 0;
        Batch last;
    };
    Mark mark() const;
    void rollBack(const Mark& mark);
    /// Of the quads painted since the mark: the first texture that `isMissing` picks, and the area in clip space that
    /// they all cover; or nothing if none reads such a texture.
    struct Missing {
        const Texture* texture;
        Rect area;
    };
    std::optional<Missing> missingSince(const Mark& mark, const std::function<bool(const Texture&)>& isMissing) const;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::uint8_t slotFor(const Texture* texture, float coverage);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace trunvale
