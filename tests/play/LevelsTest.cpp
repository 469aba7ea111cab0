// The autopilot races every level of the game. Each test prints its chapters' places.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "driver/autopilot/Autopilot.h"
#include "play/Steward.h"
#include "run/PartidaManager.h"

namespace trunvale {
namespace {

constexpr int seeds = 5;
constexpr int topPlaces = 4, scoringPlaces = 19, unplaced = 100;

// The Steward gathers props and runners in its constructor, so it is made only once the race is
// set up. The wait ends at the first fault, at the end of the race or after 600 seconds. A race
// without a finish counts as place 100, which is beyond the scoring places and so fails the
// caller's check.
int placeIn(int chapter, int level, int seed) {
    SCOPED_TRACE(fmt::format("{}-{} with seed {}", chapter, level, seed));
    Session session({.seed = static_cast<std::uint64_t>(seed)});
    session.race(chapter, level);
    engageAutopilot(session);
    const auto& race = session.world().find<PartidaManager>();
    Steward steward(session.world());
    session.waitUntil([&] { return !steward.inspect() || !race.isRacing(); }, 600);
    EXPECT_EQ(steward.complaint(), "");
    EXPECT_FALSE(race.isRacing()) << "the race never ends";
    return race.hasFinished() ? race.position() : unplaced;
}

int bestPlaceIn(int chapter, int level) {
    int best = unplaced;
    // Stops at the first seed that reaches the top four, so further seeds cost time only on levels
    // that went badly.
    for (int seed = 1; seed <= seeds && best > topPlaces; ++seed) best = std::min(best, placeIn(chapter, level, seed));
    return best;
}

/// Each part takes every sixteenth chapter, so that the parts are about as long and as hard as each other.
constexpr int parts = 16;

class LongLevels : public testing::TestWithParam<int> {};

TEST_P(LongLevels, AllScoreAndNineInTenReachTheTopFour) {
    Session game;
    int levels = 0, won = 0;
    // Part 0 takes chapters 1, 17, 33 and so on, while part 1 takes 2, 18, 34.
    for (int chapter = 1 + GetParam(); chapter <= chapterCount; chapter += parts) {
        std::string places;
        for (int level = 1; level <= game.store().levelsIn(chapter); ++level) {
            const int place = bestPlaceIn(chapter, level);
            EXPECT_LE(place, scoringPlaces) << chapter << '-' << level;
            places += fmt::format(" {}", place);
            ++levels;
            won += place <= topPlaces;
        }
        fmt::print("chapter {}:{}\n", chapter, places);
    }
    // Multiplying keeps the comparison in whole numbers: 45 of 50 gives 450 against 450 and
    // passes, 44 gives 440 and fails.
    EXPECT_GE(won * 10, levels * 9) << won << " of " << levels;
}

INSTANTIATE_TEST_SUITE_P(, LongLevels, testing::Range(0, parts));

}  // namespace
}  // namespace trunvale
