/*
 * Appends quads to one list of vertices, four for each, and divides that list into batches in the
 * order of painting. Rectangles and pictures come down to quad(), which drops what cannot show,
 * then has slotFor() choose a batch and slot before it adds vertices, because a new batch takes
 * its first quad from their number. Only the last batch grows, so a Mark needs a copy of that one
 * alone.
 */
#include "platform/render/Painter.h"

namespace trunvale {
namespace {

constexpr float closeUpPixelsPerTexel = 0.7F;
// A batch's shader may read all its textures for every pixel, so one that fills the screen had better have few.
constexpr float mostReadsPerPixel = 2;

std::uint8_t byteOf(float value) {
    // Clamped first so that the cast stays in range, then rounded: 0.5 becomes 127.5 + 0.5, which
    // is 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);  // NOLINT(*-incorrect-roundings)
}

bool offScreen(const std::array<glm::vec4, 4>& corners) {
    // One bit for each side of the screen, which survives only if all four corners lie beyond that
    // side. A quad that spans the screen from left to right keeps none and is drawn.
    unsigned beyond = 15;
    for (const glm::vec4& c : corners) {
        beyond &= (c.x < -c.w ? 1U : 0U) | (c.x > c.w ? 2U : 0U) | (c.y < -c.w ? 4U : 0U) | (c.y > c.w ? 8U : 0U);
    }
    return beyond != 0;
}

}  // namespace

Painter::Painter() {
    vertices_.reserve(std::size_t{4} * 4096);
    batches_.reserve(64);
}

void Painter::clear() {
    vertices_.clear();
    batches_.clear();
}

Painter::Mark Painter::mark() const {
    return {vertices_.size() / 4, batches_.size(), batches_.empty() ? Batch{} : batches_.back()};
}

void Painter::rollBack(const Mark& mark) {
    vertices_.resize(mark.quads * 4);
    batches_.resize(mark.batches);
    // This batch may have gained quads, textures and coverage since the mark without a new one
    // being begun, so the shorter list alone would not undo them.
    if (!batches_.empty()) batches_.back() = mark.last;
}

std::optional<Painter::Missing> Painter::missingSince(const Mark& mark,
                                                      const std::function<bool(const Texture&)>& isMissing) const {
    const Texture* missing = nullptr;
    // Begins with the batch that was last at the mark, as it may have grown since; the maximum
    // below skips its older quads.
    for (std::size_t b = mark.batches == 0 ? 0 : mark.batches - 1; b < batches_.size() && !missing; ++b) {
        const Batch& batch = batches_[b];
        for (std::size_t q = std::max(batch.firstQuad, mark.quads); q < batch.firstQuad + batch.quads; ++q) {
            const auto& [slot, kind, edge, unused] = vertices_[q * 4].style;
            const Texture* texture = batch.textures[slot];
            if (kind != Ink::Solid && texture && isMissing(*texture)) {
                missing = texture;
                break;
            }
        }
    }
    if (!missing) return {};
    // Reached only with a missing texture, so at least one quad follows the mark and its first
    // vertex can start the area.
    const auto seen = [](const Vertex& v) { return Vec2{v.position} / v.position.w; };
    Rect area{seen(vertices_[mark.quads * 4]), seen(vertices_[mark.quads * 4])};
    for (std::size_t v = mark.quads * 4; v < vertices_.size(); ++v) area = area.including(seen(vertices_[v]));
    return Missing{missing, area};
}

void Painter::quad(const std::array<glm::vec4, 4>& corners, const Texture* texture, const Rect& uv, const Ink& ink) {
    if (ink.colour.a <= 0 || offScreen(corners) || state.scissor.empty()) return;
    // Its bottom and left edges, in viewports.
    const auto edgeTo = [&](const glm::vec4& end) {
        // Clip space is 2 wide after the division by w, hence the half: an edge from -1 to 1 is 1
        // viewport long, and a quad that fills the screen has a coverage of 1.
        return (Vec2{end} / end.w - Vec2{corners[0]} / corners[0].w) * 0.5F;
    };
    const Vec2 across = edgeTo(corners[1]);
    const Vec2 up = edgeTo(corners[3]);
    const std::uint8_t slot = slotFor(texture, std::abs(across.x * up.y - across.y * up.x));

    const std::array<std::uint8_t, 4> style{slot, ink.kind, byteOf(ink.edge), 0};
    const std::array colour{byteOf(ink.colour.r), byteOf(ink.colour.g), byteOf(ink.colour.b), byteOf(ink.colour.a)};
    vertices_.push_back({corners[0], uv.min, colour, style});
    vertices_.push_back({corners[1], {uv.max.x, uv.min.y}, colour, style});
    vertices_.push_back({corners[2], uv.max, colour, style});
    vertices_.push_back({corners[3], {uv.min.x, uv.max.y}, colour, style});

    Batch& batch = batches_.back();
    ++batch.quads;
    if (!texture || batch.closeUp[slot] || uv.size().x == 0) return;
    const float pixels = magnitude({across * state.viewport.size(), 0});
    // With a texture 512 texels wide and a quarter of it shown, 128 texels, the limit is 89.6
    // pixels: a bottom edge of 90 counts as close up. Once set, it holds for the rest of the
    // batch.
    batch.closeUp[slot] = pixels > std::abs(uv.size().x) * texture->size.x * closeUpPixelsPerTexel;
}

void Painter::rectangle(const Plane& plane, const Rect& area, const Texture* texture, const Rect& uv, const Ink& ink) {
    quad({plane(area.min), plane({area.max.x, area.min.y}), plane(area.max), plane({area.min.x, area.max.y})}, texture,
         uv, ink);
}

void Painter::picture(const Plane& plane, const Picture& picture, const Ink& ink) {
    if (picture.texture) rectangle(plane, picture.bounds, picture.texture, picture.uv, ink);
    for (const Picture::Piece& piece : picture.pieces) {
        // A silhouette takes nothing but the alpha from its pieces.
        const Colour own = ink.kind == Ink::Silhouette ? Colour{.a = piece.colour.a} : piece.colour;
        const Plane placed = plane * piece.place;
        // Turned back only after it is placed, so a piece that does not flip still moves with its
        // mirrored picture. Pieces may have pieces of their own.
        this->picture(piece.flips ? placed : placed.unmirrored(), *piece.picture, {ink.colour * own, ink.kind});
    }
}

std::uint8_t Painter::slotFor(const Texture* texture, float coverage) {
    // Gives `batch.slots`, one past the last, for a texture that the batch lacks. Without a
    // texture it is slot 0, and none is taken up.
    const auto slotIn = [&](const Batch& batch) -> std::size_t {
        return texture ? std::find(batch.textures.begin(), batch.textures.begin() + batch.slots, texture) -
                             batch.textures.begin()
                       : 0;
    };
    const auto takes = [&](const Batch& batch) {
        const std::size_t slots = std::max(batch.slots, slotIn(batch) + 1);
        // With 2 textures and a coverage of 0.4, another 0.4 costs 0.8 * 2 = 1.6 and fits, but
        // with a third texture 0.8 * 3 = 2.4 begins a new batch. A single texture may cover any
        // amount.
        const bool cheap = slots == 1 || (batch.coverage + coverage) * static_cast<float>(slots) <= mostReadsPerPixel;
        return batch.state == state && slots <= texturesPerBatch && cheap;
    };
    if (batches_.empty() || !takes(batches_.back())) batches_.push_back({state, vertices_.size() / 4});

    Batch& batch = batches_.back();
    batch.coverage += coverage;
    // Looked up again because the batch may be new, where the texture gets slot 0.
    const std::size_t slot = slotIn(batch);
    if (texture && slot == batch.slots) batch.textures[batch.slots++] = texture;
    return static_cast<std::uint8_t>(slot);
}

}  // namespace trunvale
