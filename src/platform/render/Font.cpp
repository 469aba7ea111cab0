/*
 * Reads a baked font's index, in the order of sizes, glyphs and then kernings, and answers lookups
 * in it. Lengths are divided by the em and texture coordinates by the texture's size while
 * loading, so lookups return them ready for use.
 */
#include "platform/render/Font.h"

#include "platform/core/Error.h"
#include "platform/files/Assets.h"
#include "platform/files/Words.h"

namespace trunvale {
namespace {

// The left character fills the upper 32 bits, so AV and VA have different keys.
std::uint64_t pairOf(char32_t left, char32_t right) {
    return std::uint64_t{left} << 32 | right;
}

}  // namespace

Font Font::load(Assets& assets, const std::string& name) {
    const std::string indexPath = "fonts/" + name + ".index";
    const std::string text = assets.read(indexPath);
    Words index(text);
    Font font{.texture = std::make_unique<Texture>(Texture{"fonts/" + name + ".png"})};
    Vec2& size = font.texture->size;
    float em = 0;
    std::uint32_t glyphCount = 0;
    index.read(size.x) && index.read(size.y) && index.read(em) && index.read(font.capHeight) &&
        index.read(font.spread) && index.read(glyphCount);
    font.capHeight /= em;
    font.spread /= em;
    for (std::uint32_t i = 0; i < glyphCount && index.fine(); ++i) {
        std::uint32_t character = 0;
        Glyph g;
        index.read(character) && index.read(g.advance);
        for (Vec2* pair : {&g.uv.min, &g.uv.max, &g.bounds.min, &g.bounds.max})
            index.read(pair->x) && index.read(pair->y);
        // With an em of 50, an advance of 25 becomes 0.5.
        font.glyphs[character] = {
            g.advance / em, {g.uv.min / size, g.uv.max / size}, {g.bounds.min / em, g.bounds.max / em}};
    }
    // A glyph that fails midway is already stored, so failing in the third gives 3 + 1 = 4: its
    // line, if the sizes take the first line and each glyph one more.
    if (!index.fine())
        throw Error("assets/" + indexPath + ":" + std::to_string(font.glyphs.size() + 1) + ": cut short");
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    // Kernings have no count: they run until a read fails, and a font may have none.
    for (float amount = 0; index.read(left) && index.read(right) && index.read(amount);) {
        font.kernings[pairOf(left, right)] = amount / em;
    }
    return font;
}

const Font::Glyph* Font::glyph(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

float Font::kerning(char32_t left, char32_t right) const {
    const auto found = kernings.find(pairOf(left, right));
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace trunvale
