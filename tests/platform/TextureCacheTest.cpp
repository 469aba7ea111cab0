#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <array>
#include <filesystem>
#include <vector>

#include "driver/Offscreen.h"
#include "driver/Session.h"
#include "platform/files/Assets.h"
#include "platform/render/Picture.h"

namespace trunvale {
namespace {

constexpr Vec2 screen{1280, 720};
constexpr std::size_t budget = std::size_t{84} << 20;

/// A grey picture of that size, and its bytes in the cache: its levels take a quarter and a sixteenth more, and once it
/// is halved it keeps one level less.
struct Grey {
    int width, height;
    std::size_t bytes() const { return std::size_t{4} * width * height * 21 / 16; }
    std::size_t halvedBytes() const { return std::size_t{4} * width * height / 4 * 5 / 4; }
};

TEST(TextureCache, WhatWasPreparedStaysWholeWhileTexturesSeenBeforeItAreHalvedToMakeRoom) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() + "/art");
    const Grey square{2048, 2048}, half{2048, 1024};
    const std::array<Grey, 5> greys{square, square, half, square, square};
    std::array<Texture, greys.size()> textures;
    for (std::size_t i = 0; i < greys.size(); ++i) {
        textures[i].path = "art/" + std::to_string(i) + ".png";
        const std::vector<unsigned char> pixels(std::size_t{4} * greys[i].width * greys[i].height, 200);
        ASSERT_TRUE(stbi_write_png((folder.path() + "/" + textures[i].path).c_str(), greys[i].width, greys[i].height, 4,
                                   pixels.data(), 0));
    }
    const auto& [seen, alsoSeen, prepared, next, last] = textures;
    Assets assets(folder.path());
    const Offscreen offscreen(assets, 16, 16);
    TextureCache cache(assets);

    cache.beginFrame(screen);
    cache.need(seen, true);
    cache.need(alsoSeen, true);
    for (int frame = 0; frame < 10; ++frame) cache.beginFrame(screen);
    cache.prepare(prepared);
    cache.beginFrame(screen);
    cache.need(next, false);
    ASSERT_LE(cache.bytes(), budget);
    cache.need(last, false);

    // Only the texture seen first gave way. Had the prepared one been halved first, that would not have made room
    // enough, and both of those seen would have been halved as well.
    EXPECT_EQ(cache.bytes(), square.halvedBytes() + 3 * square.bytes() + half.bytes());
}

}  // namespace
}  // namespace trunvale
