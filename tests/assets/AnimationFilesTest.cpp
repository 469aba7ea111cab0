/*
 * Loads the listed animation files and skin tables, so that one that cannot be read fails here by
 * itself.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "skins/SkinTable.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

TEST(AssetFiles, EveryAnimationAndSkinTableLoads) {
    Assets& assets = threadAssets();
    for (const std::string& file : assets.list("animation")) EXPECT_NO_THROW(assets.readAhead(file));
    for (const std::string& file : assets.list("skins")) {
        // From "skins/dark.toml" this takes "dark": 6 skips the folder, and the dot is at 10.
        EXPECT_NO_THROW(assets.get<SkinTable>(file.substr(6, file.rfind('.') - 6)));
    }
}

}  // namespace
}  // namespace trunvale
