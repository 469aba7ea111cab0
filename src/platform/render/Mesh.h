#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Picture.h"

namespace trunvale {

class Assets;

/// A set of pictures that many faces share and that can be exchanged as one. Its texture is the start of their names:
/// with the texture "stages/3/terra", the surface "_edge" shows the picture "stages/3/terra_edge".
class Material {
public:
    Material(Assets& assets, std::string texture) : assets_(assets), texture_(std::move(texture)) {}

    const std::string& texture() const { return texture_; }
    void setTexture(std::string texture);
    /// The place that always holds that surface's current picture.
    const Picture* const& surface(const std::string& suffix = {});

private:
    Assets& assets_;
    std::string texture_;
    std::map<std::string, const Picture*> surfaces_;
};

/// Textured quads, both of whose sides are drawn. Any number of Meshes can share one Shape.
struct Shape {
    struct Face {
        /// Anticlockwise from the picture's bottom left corner.
        std::array<Vec3, 4> corners;
        /// One of the two: a fixed picture, or the surface of a Material that outlives the shape.
        const Picture* picture = nullptr;
        const Picture* const* surface = nullptr;
        /// The part of the picture that is shown, in fractions from its bottom left.
        Rect part{{0, 0}, {1, 1}};
        Colour tint;
    };

    std::vector<Face> faces;
    std::vector<std::shared_ptr<Material>> materials;
};

class Mesh : public Drawable {
public:
    /// Its reach is that of the shape, at scale 1.
    explicit Mesh(std::shared_ptr<const Shape> shape, Layer drawnIn = Layer::Solids, int drawingOrder = 0);

    void paint(Painter& painter, const glm::mat4& toClip, const Colour& tint) override;

private:
    std::shared_ptr<const Shape> shape_;
};

}  // namespace trunvale
