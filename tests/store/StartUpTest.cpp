/*
 * Runs a new Session frame by frame through the logo scene, collecting the percentage it shows,
 * until the menu opens or five seconds of game time have passed.
 */
#include <gtest/gtest.h>

#include <set>

#include "driver/Session.h"
#include "store/SceneNames.h"

namespace trunvale {
namespace {

TEST(StartUp, TheLogoCountsTheLoadingUpAndStaysItsTimeBeforeTheMenu) {
    Session game;
    EXPECT_EQ(game.label("textPercentatgeCarregat"), "0%");
    std::vector<int> counted;
    float seconds = 0;
    for (; game.scene() == logoScene && seconds < 5; seconds += Session::frameSeconds) {
        if (const auto text = game.label("textPercentatgeCarregat")) {
            counted.push_back(std::stoi(*text));
            // `stoi` stops at the first character that is no digit, so writing the number out
            // again shows that nothing but "%" follows it.
            EXPECT_EQ(*text, std::to_string(counted.back()) + "%");
        }
        game.frame();
    }
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_GT(std::set(counted.begin(), counted.end()).size(), 5U) << "it follows the files as they are read";
    EXPECT_EQ(counted.back(), 90);

    constexpr float exitSeconds = 0.65F;
    EXPECT_EQ(game.scene(), menuScene);
    EXPECT_NEAR(seconds, 1.25F + exitSeconds, 0.1F);
}

}  // namespace
}  // namespace trunvale
