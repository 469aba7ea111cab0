/*
 * Turns the quads of a shared Shape into calls of Painter::quad, with pictures that can be
 * exchanged as a set. A Material gives out the address of a map entry, and Mesh::paint follows it
 * afresh each time, so setTexture changes what faces show without touching the shape.
 */
#include "platform/render/Mesh.h"

#include "platform/files/Assets.h"
#include "platform/render/Painter.h"

namespace trunvale {

void Material::setTexture(std::string texture) {
    texture_ = std::move(texture);
    for (auto& [suffix, picture] : surfaces_) picture = &assets_.picture(texture_ + suffix);
}

const Picture* const& Material::surface(const std::string& suffix) {
    // A new suffix gets a null entry here, filled below. Adding entries to a std::map never moves
    // the others, so addresses given out earlier stay good.
    const Picture*& picture = surfaces_[suffix];
    if (!picture) picture = &assets_.picture(texture_ + suffix);
    return picture;
}

Mesh::Mesh(std::shared_ptr<const Shape> shape, Layer drawnIn, int drawingOrder) : shape_(std::move(shape)) {
    layer = drawnIn;
    order = drawingOrder;
    // The distance from the origin to the farthest corner: (3, 4, 0) and (1, 0, 0) give 5.
    reach = 0;
    for (const Shape::Face& face : shape_->faces) {
        for (const Vec3& corner : face.corners) reach = std::max(reach, magnitude(corner));
    }
}

void Mesh::paint(Painter& painter, const glm::mat4& toClip, const Colour& tint) {
    const Ink::Kind kind = layer == Layer::Solids ? Ink::CutOut : Ink::Textured;
    const auto project = [&](const Vec3& corner) { return toClip * glm::vec4{corner, 1}; };
    for (const Shape::Face& face : shape_->faces) {
        const Picture& picture = face.surface ? **face.surface : *face.picture;
        const auto& [a, b, c, d] = face.corners;
        painter.quad({project(a), project(b), project(c), project(d)}, picture.texture,
                     {picture.uvAt(face.part.min), picture.uvAt(face.part.max)}, {face.tint * tint, kind});
    }
}

}  // namespace trunvale
