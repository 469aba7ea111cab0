// Makes a baked sheet about a quarter of its size, for the page's download. Nearly all of a sheet's colours are in the
// anti-aliased edges, where a palette does no visible harm. It would show in gradients and flat fills, so a sheet whose
// smooth areas do not survive the palette keeps those exact.

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

/// Premultiplied RGBA.
using Pixel = std::array<std::uint8_t, 4>;

// In levels of a channel: the step between neighbours that makes an edge, and the errors that show away from one.
constexpr int edgeStep = 4;
constexpr int visibleInFill = 5;
constexpr int visibleInGradient = 3;
// A share of the sheet; but a count of pixels for gradients, since a small one may be stretched over the whole screen.
constexpr double toleratedOffColour = 0.004;
constexpr int toleratedBanded = 600;

struct Sheet {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<Pixel> pixels;
};

struct Indexed {
    std::vector<Pixel> palette;
    std::vector<std::uint8_t> indices;
};

int distance(const Pixel& a, const Pixel& b) {
    int most = 0;
    for (std::size_t c = 0; c < a.size(); ++c) most = std::max(most, std::abs(a[c] - b[c]));
    return most;
}

Sheet read(const char* path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path)) throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Sheet sheet{image.width, image.height, std::vector<Pixel>(std::size_t{image.width} * image.height)};
    if (!png_image_finish_read(&image, nullptr, sheet.pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return sheet;
}

liq_color straight(const Pixel& pixel) {
    const auto channel = [&](int c) {
        return static_cast<std::uint8_t>(pixel[3] == 0 ? 0 : std::min(255, (pixel[c] * 255 + pixel[3] / 2) / pixel[3]));
    };
    return {channel(0), channel(1), channel(2), pixel[3]};
}

Pixel premultiplied(const liq_color& colour) {
    // Averaging leaves these two a little off, and then clear areas would be veiled and solid ones translucent.
    const std::uint8_t alpha = colour.a < 2 ? 0 : colour.a > 251 ? 255 : colour.a;
    const auto channel = [&](int value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), alpha};
}

Indexed quantise(const Sheet& sheet) {
    std::vector<liq_color> colours(sheet.pixels.size());
    std::transform(sheet.pixels.begin(), sheet.pixels.end(), colours.begin(), straight);
    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> options(liq_attr_create(), liq_attr_destroy);
    const std::unique_ptr<liq_image, void (*)(liq_image*)> image(
        liq_image_create_rgba(options.get(), colours.data(), static_cast<int>(sheet.width),
                              static_cast<int>(sheet.height), 0),
        liq_image_destroy);
    const std::unique_ptr<liq_result, void (*)(liq_result*)> result(liq_quantize_image(options.get(), image.get()),
                                                                    liq_result_destroy);
    if (!result) throw std::runtime_error("no palette could be found");

    Indexed indexed{.indices = std::vector<std::uint8_t>(colours.size())};
    liq_set_dithering_level(result.get(), 0);
    liq_write_remapped_image(result.get(), image.get(), indexed.indices.data(), indexed.indices.size());
    const liq_palette& palette = *liq_get_palette(result.get());
    for (unsigned i = 0; i < palette.count; ++i) indexed.palette.push_back(premultiplied(palette.entries[i]));
    return indexed;
}

/// The greatest difference between a pixel and one of its four neighbours.
int stepAt(const Sheet& sheet, std::size_t at) {
    int step = 0;
    for (const std::size_t other : {at - 1, at + 1, at - sheet.width, at + sheet.width}) {
        if (other < sheet.pixels.size()) step = std::max(step, distance(sheet.pixels[at], sheet.pixels[other]));
    }
    return step;
}

bool survives(const Sheet& sheet, const Indexed& indexed) {
    double inked = 0;
    double offColour = 0;
    int banded = 0;
    for (std::size_t i = 0; i < sheet.pixels.size(); ++i) {
        if (sheet.pixels[i][3] > 0) ++inked;
        const int error = distance(sheet.pixels[i], indexed.palette[indexed.indices[i]]);
        if (error < visibleInGradient) continue;
        const int step = stepAt(sheet, i);
        if (step == 0 && error >= visibleInFill) ++offColour;
        if (step == 1) ++banded;
    }
    return offColour <= inked * toleratedOffColour && banded <= toleratedBanded;
}

std::vector<Pixel> withPaletteOnEdges(const Sheet& sheet, const Indexed& indexed) {
    std::vector<Pixel> pixels = sheet.pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (stepAt(sheet, i) >= edgeStep) pixels[i] = indexed.palette[indexed.indices[i]];
    }
    return pixels;
}

/// With a palette the bytes are indices, and without one pixels. Rows are not filtered, which only hinders with flat
/// art.
void write(const char* path, const Sheet& sheet, const std::uint8_t* bytes, const std::vector<Pixel>& palette) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "wb"), std::fclose);
    if (!file) throw std::runtime_error(std::string("cannot write ") + path);
    const auto fail = [](png_structp, png_const_charp what) { throw std::runtime_error(what); };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, sheet.width, sheet.height, 8,
                 palette.empty() ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (const auto& [r, g, b, a] : palette) {
            colours.push_back({r, g, b});
            alphas.push_back(a);
        }
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    for (std::size_t y = 0; y < sheet.height; ++y) png_write_row(png, bytes + y * png_get_rowbytes(png, info));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void squeeze(const char* from, const char* to) {
    const Sheet sheet = read(from);
    const Indexed indexed = quantise(sheet);
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    if (survives(sheet, indexed)) {
        write(to, sheet, indexed.indices.data(), indexed.palette);
    } else {
        write(to, sheet, withPaletteOnEdges(sheet, indexed).front().data(), {});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: trunvale-squeeze PNG OUTPUT\n", stderr);
        return 2;
    }
    try {
        squeeze(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
