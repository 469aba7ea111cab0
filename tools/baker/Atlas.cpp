/*
 * Lays tiles out in one texture and writes the results to disk. `pack` works in cells of `grid`
 * pixels: it tries many widths, keeps the one with the least area, then turns cells back into
 * pixels and copies each tile with its gap. Failures are thrown as runtime errors.
 */
#include "baker/Atlas.h"

#include <png.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace trunvale::baker {
namespace {

constexpr int largest = 2048;
// Tiles begin on multiples of this, so that no pixel of a smaller mip level is shared by two of them.
constexpr int grid = 4;

/// Gives the height used, in grid cells, or 0 if they do not fit.
int packInto(std::vector<stbrp_rect>& rects, int width) {
    // With as many nodes as cells of width, stb_rect_pack need not round widths to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, largest / grid, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return 0;
    int height = 1;
    for (const stbrp_rect& rect : rects) height = std::max(height, rect.y + rect.h);
    return height;
}

void copy(const Tile& tile, int gap, Bitmap& atlas) {
    const Bitmap& from = tile.bitmap;
    const int reach = tile.bleeds ? gap : 0;
    for (int y = -reach; y < from.height + reach; ++y) {
        for (int x = -reach; x < from.width + reach; ++x) {
            // Clamping repeats the edge: with a gap of 1, x = -1 reads column 0.
            std::copy_n(from.at(std::clamp(x, 0, from.width - 1), std::clamp(y, 0, from.height - 1)), from.channels,
                        atlas.at(tile.x + x, tile.y + y));
        }
    }
}

}  // namespace

Bitmap pack(std::vector<Tile>& tiles, int gap) {
    if (tiles.empty()) throw std::runtime_error("it has no pictures");
    // Rounds up to whole cells: 10 pixels with a gap of 1 need 12, so 3 cells.
    const auto cells = [&](int pixels) { return (pixels + 2 * gap + grid - 1) / grid; };
    std::vector<stbrp_rect> rects;
    for (const Tile& tile : tiles) rects.push_back({.w = cells(tile.bitmap.width), .h = cells(tile.bitmap.height)});

    int width = 0;
    int height = 0;
    // Goes from 512 cells down to 128 in steps of 8, then one by one. Of equal areas the first
    // found, the wider, stays.
    for (int tried = largest / grid; tried > 0; tried -= tried > 128 ? 8 : 1) {
        const int used = packInto(rects, tried);
        if (used > 0 && (width == 0 || tried * used < width * height)) {
            width = tried;
            height = used;
        }
    }
    if (width == 0) throw std::runtime_error("its pictures do not fit 2048 x 2048 pixels");
    // The rectangles still hold the last width tried, so the best one is packed again. Their order
    // is kept, so `rects[i]` belongs to `tiles[i]`.
    packInto(rects, width);

    Bitmap atlas(width * grid, height * grid, tiles.front().bitmap.channels);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].x = rects[i].x * grid + gap;
        tiles[i].y = rects[i].y * grid + gap;
        copy(tiles[i], gap, atlas);
    }
    return atlas;
}

void writePng(const Bitmap& bitmap, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = bitmap.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
    if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.bytes.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    }
}

void writeText(const std::string& text, const std::string& path) {
    std::ofstream file(path);
    // Without the flush, a failed write might show only when the file closes, where nothing checks
    // it.
    if (!(file << text).flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace trunvale::baker
