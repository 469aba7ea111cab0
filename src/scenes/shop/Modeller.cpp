/*
 * Turns simple descriptions of surfaces into the faces of a Shape. The shape helpers end in quad,
 * mostly by way of slope, and quad takes the surface from the material last chosen with use.
 * Returned faces let a caller adjust the part of the picture shown.
 */
#include "scenes/shop/Modeller.h"

#include <algorithm>

namespace trunvale {

Modeller& Modeller::use(std::shared_ptr<Material> material) {
    material_ = material.get();
    auto& kept = shape_.materials;
    // The faces point at surfaces of the material, so the shape keeps shared ownership of each
    // one, once. The raw pointer above is taken before the move empties `material`.
    if (std::find(kept.begin(), kept.end(), material) == kept.end()) kept.push_back(std::move(material));
    return *this;
}

Shape::Face& Modeller::quad(const std::string& surface, const std::array<Vec3, 4>& corners) {
    // Adjust the returned face before adding another; keeping the reference longer would rely on
    // faces not moving as the list grows.
    Shape::Face& face = shape_.faces.emplace_back();
    face.corners = corners;
    face.surface = &material_->surface(surface);
    return face;
}

Shape::Face& Modeller::slope(const std::string& surface, float left, float right, Vec2 from, Vec2 to) {
    // In `from` and `to`, Vec2's x is the depth z and its y is the height.
    return quad(surface, {{{left, from.y, from.x}, {right, from.y, from.x}, {right, to.y, to.x}, {left, to.y, to.x}}});
}

Shape::Face& Modeller::flat(const std::string& surface, const Rect& area, float y) {
    return slope(surface, area.min.x, area.max.x, {area.min.y, y}, {area.max.y, y});
}

Shape::Face& Modeller::front(const std::string& surface, const Rect& area, float z) {
    return slope(surface, area.min.x, area.max.x, {z, area.min.y}, {z, area.max.y});
}

Shape::Face& Modeller::side(const std::string& surface, const Rect& area, float x) {
    const auto& [low, high] = area;
    return quad(surface, {{{x, low.y, low.x}, {x, low.y, high.x}, {x, high.y, high.x}, {x, high.y, low.x}}});
}

void Modeller::box(const Box& box, const std::string& top, const std::string& face, const std::string& flank) {
    const auto& [low, high] = box;
    flat(top, {{low.x, low.z}, {high.x, high.z}}, high.y);
    front(face, {{low.x, low.y}, {high.x, high.y}}, low.z);
    // With the top and the front this makes four faces in all.
    for (const float x : {low.x, high.x}) side(flank, {{low.z, low.y}, {high.z, high.y}}, x);
}

void Modeller::tile(const std::string& surface, const Rect& area, int columns, int rows) {
    // The start line's 0.4 by 6 in one column and six rows gives copies of 0.4 by 1.
    const Vec2 size = area.size() / Vec2{columns, rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            flat(surface, {area.min + size * Vec2{column, row}, area.min + size * Vec2{column + 1, row + 1}});
        }
    }
}

}  // namespace trunvale
