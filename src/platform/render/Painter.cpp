#include "platform/render/Painter.h"

namespace trunvale {
namespace {

constexpr float closeUpPixelsPerTexel = 0.7F;

std::uint8_t byteOf(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);  // NOLINT(*-incorrect-roundings)
}

bool offScreen(const std::array<glm::vec4, 4>& corners) {
    unsigned beyond = 15;
    for (const glm::vec4& c : corners) {
        beyond &= (c.x < -c.w ? 1U : 0U) | (c.x > c.w ? 2U : 0U) | (c.y < -c.w ? 4U : 0U) | (c.y > c.w ? 8U : 0U);
    }
    return beyond != 0;
}

}  // namespace

void Painter::clear() {
    vertices_.clear();
    batches_.clear();
}

void Painter::quad(const std::array<glm::vec4, 4>& corners, const Texture* texture, const Rect& uv, const Ink& ink) {
    if (ink.colour.a <= 0 || offScreen(corners) || state.scissor.empty()) return;
    const std::array<std::uint8_t, 4> style{slotFor(texture), ink.kind, byteOf(ink.edge), 0};
    const std::array colour{byteOf(ink.colour.r), byteOf(ink.colour.g), byteOf(ink.colour.b), byteOf(ink.colour.a)};
    vertices_.push_back({corners[0], uv.min, colour, style});
    vertices_.push_back({corners[1], {uv.max.x, uv.min.y}, colour, style});
    vertices_.push_back({corners[2], uv.max, colour, style});
    vertices_.push_back({corners[3], {uv.min.x, uv.max.y}, colour, style});
    Batch& batch = batches_.back();
    ++batch.quads;
    if (texture && !batch.closeUp[style[0]]) {
        const Vec2 edge =
            (Vec2{corners[1]} / corners[1].w - Vec2{corners[0]} / corners[0].w) * state.viewport.size() * 0.5F;
        const float enough = uv.size().x * texture->size.x * closeUpPixelsPerTexel;
        batch.closeUp[style[0]] = edge.x * edge.x + edge.y * edge.y > enough * enough;
    }
}

void Painter::rectangle(const Plane& plane, const Rect& area, const Texture* texture, const Rect& uv, const Ink& ink) {
    quad({plane(area.min), plane({area.max.x, area.min.y}), plane(area.max), plane({area.min.x, area.max.y})}, texture,
         uv, ink);
}

void Painter::picture(const Plane& plane, const Picture& picture, const Ink& ink) {
    if (picture.texture) rectangle(plane, picture.bounds, picture.texture, picture.uv, ink);
    for (const Picture::Piece& piece : picture.pieces) {
        const Colour own = ink.kind == Ink::Silhouette ? Colour{.a = piece.colour.a} : piece.colour;
        this->picture(plane * piece.place, *piece.picture, {ink.colour * own, ink.kind});
    }
}

std::uint8_t Painter::slotFor(const Texture* texture) {
    if (!batches_.empty() && batches_.back().state == state) {
        auto& textures = batches_.back().textures;
        if (!texture) return 0;
        for (std::uint8_t slot = 0; slot < texturesPerBatch; ++slot) {
            if (!textures[slot]) textures[slot] = texture;
            if (textures[slot] == texture) return slot;
        }
    }
    batches_.push_back({state, {texture}, vertices_.size() / 4});
    return 0;
}

}  // namespace trunvale
