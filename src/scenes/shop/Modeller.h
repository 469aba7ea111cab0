#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace trunvale {

using Model = std::shared_ptr<const Shape>;

/// Puts a Shape together from the surfaces of Materials. The camera always looks along +z and down, so nothing has a
/// back or a bottom.
class Modeller {
public:
    explicit Modeller(std::shared_ptr<Material> material) { use(std::move(material)); }

    /// The material of the faces that follow.
    Modeller& use(std::shared_ptr<Material> material);

    /// Anticlockwise from the picture's bottom left corner.
    Shape::Face& quad(const std::string& surface, const std::array<Vec3, 4>& corners);
    /// Across x from `left` to `right`, rising from one (z, y) to another.
    Shape::Face& slope(const std::string& surface, float left, float right, Vec2 from, Vec2 to);
    /// Level, over an area of (x, z).
    Shape::Face& flat(const std::string& surface, const Rect& area, float y = 0);
    /// Upright and towards the camera, over an area of (x, y).
    Shape::Face& front(const std::string& surface, const Rect& area, float z);
    /// Upright and along z, over an area of (z, y).
    Shape::Face& side(const std::string& surface, const Rect& area, float x);
    void box(const Box& box, const std::string& top, const std::string& face, const std::string& flank);
    /// Level copies that fill an area of (x, z).
    void tile(const std::string& surface, const Rect& area, int columns, int rows);

    bool empty() const { return shape_.faces.empty(); }
    Model model() const { return std::make_shared<const Shape>(shape_); }

private:
    Shape shape_;
    Material* material_ = nullptr;
};

}  // namespace trunvale
