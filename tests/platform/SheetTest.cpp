/*
 * Writes small index files into a temporary folder, loads them as a sheet and checks the textures
 * and pictures read, or the error raised.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/Session.h"
#include "platform/core/Error.h"
#include "platform/render/Sheet.h"

namespace trunvale {
namespace {

Sheet loadIndex(const std::string& index) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() + "/art");
    // The stream is a temporary that closes at the end of the statement, so the text is on the
    // disk before it is loaded.
    std::ofstream(folder.path() + "/art/test.index") << index;
    Assets assets(folder.path());
    return Sheet::load(assets, "test");
}

TEST(Sheet, ReadsTexturesAndTheirPictures) {
    // Pixel coordinates are divided by the size of the texture above them: 4 / 200 gives 0.02 and
    // 80 / 100 gives 0.8. The second texture's line ends in a carriage return and the last line
    // has no newline; both must be accepted.
    const Sheet sheet = loadIndex(
        ".png 200 100\n"
        "cloud  4 80 104 30  -50.5 -25 50.25 25  0 0 0 0\n"
        ".logo.png 64 64\r\n"
        "sun 0 64 64 0  -32 -32 32 32  8 8 -8 -8");
    ASSERT_EQ(sheet.textures.size(), 2);
    EXPECT_EQ(sheet.shared->path, "art/test.png");
    const Picture& cloud = sheet.pictures.at("cloud");
    EXPECT_EQ(cloud.texture, sheet.shared);
    EXPECT_EQ(cloud.uv.min, Vec2(0.02F, 0.8F));
    EXPECT_EQ(cloud.bounds.min, Vec2(-50.5F, -25));
    EXPECT_EQ(cloud.bounds.max, Vec2(50.25F, 25));
    const Picture& sun = sheet.pictures.at("sun");
    EXPECT_EQ(sun.texture->path, "art/test.logo.png");
    EXPECT_EQ(sun.sliceMax, Vec2(-8, -8));
    EXPECT_TRUE(loadIndex("").pictures.empty());
}

TEST(Sheet, AMalformedIndexIsAnErrorThatNamesItsLine) {
    // In turn: a picture before any texture, a texture without its height, a picture one number
    // short, a word in place of a number, and a number with a letter behind it.
    for (const char* index :
         {"cloud 0 0 1 1 0 0 1 1 0 0 0 0\n", ".png 10\n", ".png 10 10\ncloud 0 0 1 1 0 0 1 1 0 0 0\n",
          ".png 10 10\n\ncloud 0 0 1 one 0 0 1 1 0 0 0 0\n", ".png 10 10x\n"}) {
        try {
            loadIndex(index);
            ADD_FAILURE() << index;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find("assets/art/test.index:"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace trunvale
