/*
 * Bakes a font into a texture of signed distance fields and a text index. FreeType renders each
 * character that the font has, and `pack` places the fields in one atlas. The index holds a line
 * of general measures, a line for each glyph and then the kerning pairs, all measured in pixels at
 * a size of `em`.
 */
#include <fmt/core.h>
#include <ft2build.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "baker/Atlas.h"
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace trunvale::baker {
namespace {

constexpr int em = 64;
constexpr int spread = 14;

/// Enough for English, Spanish, Catalan and French.
std::u32string repertoire() {
    std::u32string characters = U"ŒœŸ–—‘’“”•…€";
    // Leaves out 0x7F to 0x9F, which are control codes.
    for (char32_t code = 0x20; code <= 0xFF; ++code) {
        if (code < 0x7F || code >= 0xA0) characters += code;
    }
    return characters;
}

void check(FT_Error error) {
    if (error != 0) throw std::runtime_error(fmt::format("FreeType gave error {}", error));
}

/// FreeType does not read these fonts' kerning, and stb_truetype does.
std::string kerningOf(const std::string& file, const std::u32string& characters) {
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(file.data()), 0)) {
        throw std::runtime_error("its kerning cannot be read");
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, em);
    std::string lines;
    for (const char32_t left : characters) {
        for (const char32_t right : characters) {
            const int units = stbtt_GetCodepointKernAdvance(&font, static_cast<int>(left), static_cast<int>(right));
            const float amount = static_cast<float>(units) * scale;
            // Pairs that would move by less than half a pixel are left out, which keeps the index
            // short.
            if (std::abs(amount) >= 0.5F)
                lines += fmt::format("{} {} {:.1f}\n", unsigned{left}, unsigned{right}, amount);
        }
    }
    return lines;
}

}  // namespace

void bakeFont(const std::string& fontPath, const std::string& output) {
    std::ostringstream bytes;
    bytes << std::ifstream(fontPath, std::ios::binary).rdbuf();
    const std::string file = bytes.str();

    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Closing the library also frees the face. The face reads from `file` without copying it, so
    // `file` has to be declared before this owner.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
    check(FT_Property_Set(library, "bsdf", "spread", &spread));
    FT_Face face = nullptr;
    check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0, &face));
    check(FT_Set_Pixel_Sizes(face, 0, em));

    struct Metrics {
        double advance;
        int left, top;
    };
    std::u32string characters;
    std::vector<Metrics> metrics;
    std::vector<Tile> tiles;
    for (const char32_t code : repertoire()) {
        // Skipped before anything is stored, so that `characters`, `metrics` and `tiles` keep the
        // same indices.
        if (FT_Get_Char_Index(face, code) == 0) continue;
        // The field is made from a rendering, because the fonts' outlines overlap themselves.
        check(FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER));
        const FT_GlyphSlotRec& glyph = *face->glyph;
        // A space has no pixels to make a field from. It still gets an empty tile, because its
        // advance is needed.
        if (glyph.bitmap.width > 0) check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF));
        // `glyph` refers to the face's slot, so the size read here is that of the field, with the
        // spread around the shape.
        Bitmap bitmap(static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), 1);
        for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
            std::copy_n(glyph.bitmap.buffer + std::ptrdiff_t{y} * glyph.bitmap.pitch, bitmap.width, bitmap.at(0, y));
        }
        characters += code;
        // The advance is in 16.16 fixed point, hence 65536.
        metrics.push_back({static_cast<double>(glyph.linearHoriAdvance) / 65536, glyph.bitmap_left, glyph.bitmap_top});
        tiles.push_back({bitmap});
    }
    const Bitmap atlas = pack(tiles, 1);

    // Loading H overwrites the slot, which is harmless now that every glyph is copied. Its height
    // above the baseline, in 64ths of a pixel, goes into the first line.
    check(FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING));
    std::string index = fmt::format("{} {} {} {} {} {}\n", atlas.width, atlas.height, em,
                                    static_cast<double>(face->glyph->metrics.horiBearingY) / 64, spread, tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& [bitmap, bleeds, x, y] = tiles[i];
        const auto& [advance, left, top] = metrics[i];
        // Both boxes run left, bottom, right, top, but atlas rows count downwards and glyph
        // heights upwards. A 30 x 40 tile at (5, 9) with left -2 and top 44 gives "5 49 35 9" and
        // "-2 4 28 44".
        index +=
            fmt::format("{} {:.2f}  {} {} {} {}  {} {} {} {}\n", unsigned{characters[i]}, advance, x, y + bitmap.height,
                        x + bitmap.width, y, left, top - bitmap.height, left + bitmap.width, top);
    }
    writePng(atlas, output + ".png");
    writeText(index + kerningOf(file, characters), output + ".index");
}

}  // namespace trunvale::baker
