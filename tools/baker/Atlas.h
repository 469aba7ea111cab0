#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace trunvale::baker {

/// Premultiplied RGBA, or one channel, from the top row down.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes;

    Bitmap(int w, int h, int channelCount)
        : width(w), height(h), channels(channelCount), bytes(static_cast<std::size_t>(w) * h * channelCount) {}
    std::uint8_t* at(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * channels]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * channels]; }
};

struct Tile {
    Bitmap bitmap;
    /// Its edge pixels are repeated into the gap around it, which otherwise stays clear.
    bool bleeds = false;
    /// Where `pack` put it.
    int x = 0;
    int y = 0;
};

/// Packs the tiles, each with `gap` pixels around it, into the smallest texture it can find.
Bitmap pack(std::vector<Tile>& tiles, int gap);

void writePng(const Bitmap& bitmap, const std::string& path);
void writeText(const std::string& text, const std::string& path);

/// Each writes `output`.index, and the PNG files that it describes.
void bakeSheet(const std::string& svgPath, const std::string& stylePath, const std::string& output);
void bakeFont(const std::string& fontPath, const std::string& output);

}  // namespace trunvale::baker
