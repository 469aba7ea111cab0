#include "platform/render/Font.h"

#include <sstream>

#include "platform/core/Error.h"
#include "platform/files/Assets.h"

namespace trunvale {
namespace {

std::uint64_t pairOf(char32_t left, char32_t right) {
    return std::uint64_t{left} << 32 | right;
}

}  // namespace

Font Font::load(Assets& assets, const std::string& name) {
    const std::string indexPath = "fonts/" + name + ".index";
    std::istringstream index(assets.read(indexPath));
    Font font{.texture = std::make_unique<Texture>(Texture{"fonts/" + name + ".png"})};
    Vec2& size = font.texture->size;
    float em = 0;
    std::size_t glyphCount = 0;
    index >> size.x >> size.y >> em >> font.capHeight >> font.spread >> glyphCount;
    font.capHeight /= em;
    font.spread /= em;
    for (std::size_t i = 0; i < glyphCount && index; ++i) {
        std::uint32_t character = 0;
        Glyph g;
        index >> character >> g.advance;
        for (Vec2* pair : {&g.uv.min, &g.uv.max, &g.bounds.min, &g.bounds.max}) index >> pair->x >> pair->y;
        font.glyphs[character] = {
            g.advance / em, {g.uv.min / size, g.uv.max / size}, {g.bounds.min / em, g.bounds.max / em}};
    }
    if (!index) throw Error("assets/" + indexPath + ":" + std::to_string(font.glyphs.size() + 1) + ": cut short");
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    for (float amount = 0; index >> left >> right >> amount;) font.kernings[pairOf(left, right)] = amount / em;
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
