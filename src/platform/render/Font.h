#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Picture.h"

namespace trunvale {

class Assets;

/// A baked font: glyphs as distance fields, so that they are crisp at any size. Lengths are in ems.
struct Font {
    struct Glyph {
        float advance = 0;
        Rect uv;
        Rect bounds;  // from the pen on the baseline
    };

    static Font load(Assets& assets, const std::string& name);

    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;

    std::unique_ptr<Texture> texture;
    float capHeight = 0;
    /// How far from a glyph's edge its field reaches, which limits an outline's width.
    float spread = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace trunvale
