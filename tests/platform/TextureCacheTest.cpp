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
    constexpr std::size_t bytes() const { return std::size_t{4} * width * height * 21 / 16; }
    constexpr std::size_t halvedBytes() const { return std::size_t{4} * width * height / 4 * 5 / 4; }
};

/// Five grey pictures, which overfill the budget of a small screen by less than a halved square gives back.
struct Greys {
    static constexpr Grey square{2048, 2048}, half{2048, 1024};
    static constexpr std::array<Grey, 5> sizes{square, square, half, square, square};

    Greys() {
        std::filesystem::create_directories(folder.path() + "/art");
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            textures[i].path = "art/" + std::to_string(i) + ".png";
            const std::vector<unsigned char> pixels(std::size_t{4} * sizes[i].width * sizes[i].height, 200);
            const std::string file = folder.path() + "/" + textures[i].path;
            if (!stbi_write_png(file.c_str(), sizes[i].width, sizes[i].height, 4, pixels.data(), 0))
                ADD_FAILURE() << file;
        }
    }

    const TemporaryFolder folder;
    std::array<Texture, sizes.size()> textures;
    Assets assets{folder.path()};
    const Offscreen offscreen{assets, 16, 16};
    TextureCache cache{assets};
};

// Only a texture seen before the one prepared gives way. Had the prepared one been halved first, that would not have
// made room enough, and one of those seen would have been halved as well.
constexpr std::size_t seenHalved = Greys::square.halvedBytes() + 3 * Greys::square.bytes() + Greys::half.bytes();

/// Needs the last two close up, the first of them where it fits still.
void needTheRest(Greys& greys) {
    auto& [seen, alsoSeen, prepared, next, last] = greys.textures;
    greys.cache.need(next, true);
    ASSERT_LE(greys.cache.bytes(), budget);
    greys.cache.need(last, true);
}

TEST(TextureCache, WhatWasPreparedStaysWholeWhileTexturesSeenBeforeItAreHalvedToMakeRoom) {
    Greys greys;
    auto& [seen, alsoSeen, prepared, next, last] = greys.textures;
    TextureCache& cache = greys.cache;
    cache.beginFrame(screen);
    cache.need(seen, true);
    cache.need(alsoSeen, true);
    for (int frame = 0; frame < 10; ++frame) cache.beginFrame(screen);
    cache.prepare(prepared);
    cache.beginFrame(screen);
    needTheRest(greys);
    EXPECT_EQ(cache.bytes(), seenHalved);
}

TEST(TextureCache, WhatWasPreparedForANewSceneOutranksWhatTheSceneBeforeItShowed) {
    Greys greys;
    auto& [seen, alsoSeen, prepared, next, last] = greys.textures;
    TextureCache& cache = greys.cache;
    cache.beginFrame(screen);
    cache.prepare(prepared);
    for (int frame = 0; frame < 10; ++frame) {
        cache.beginFrame(screen);
        cache.need(seen, true);
        cache.need(alsoSeen, true);
    }
    // The old scene's last frame, and the new one's first.
    cache.beginFrame(screen);
    cache.beginFrame(screen);
    cache.sceneBegun();
    needTheRest(greys);
    EXPECT_EQ(cache.bytes(), seenHalved);
}

TEST(TextureCache, WhatWasPreparedBeforeItsFileArrivedIsLoadedOnceItDoes) {
    Greys greys;
    const Texture& coming = greys.textures[0];
    greys.assets.expect(0, {coming.path});
    greys.cache.beginFrame(screen);
    greys.cache.prepare(coming);
    greys.cache.beginFrame(screen);
    EXPECT_EQ(greys.cache.bytes(), 0);
    greys.assets.arrive(coming.path);
    greys.cache.beginFrame(screen);
    EXPECT_EQ(greys.cache.bytes(), Greys::square.bytes());
    greys.cache.beginFrame(screen);
    EXPECT_EQ(greys.cache.bytes(), Greys::square.bytes());
}

}  // namespace
}  // namespace trunvale
