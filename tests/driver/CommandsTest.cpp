/*
 * Sends text commands to a session and checks the JSON that comes back: refused commands, saving
 * across launches, a race up to its finish, and repeatability. State lives in the session, so the
 * order of the commands matters within a test.
 */
#include "driver/Commands.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace trunvale {
namespace {

using Json = nlohmann::json;

struct Driver {
    Json operator()(const std::string& line) { return Json::parse(answer(session, line)); }

    Session session;
};

/// Everything that the driver says in reply.
std::string transcript(std::uint64_t seed, const std::vector<std::string>& lines) {
    Session session({.seed = seed});
    std::string all;
    for (const std::string& line : lines) all += answer(session, line) + '\n';
    // A refused command would answer alike in both runs and let them compare equal for nothing.
    EXPECT_THAT(all, testing::Not(testing::HasSubstr("\"error\"")));
    return all;
}

TEST(Commands, AnswerNonsenseWithAnErrorAndChangeNothing) {
    Driver drive;
    const Json before = drive("state");
    for (const char* line : {"",
                             "fly",
                             "wait",
                             "wait soon",
                             "wait -1",
                             "race 1",
                             "touch 0 0.5",
                             "lift",
                             "auto",
                             "auto 1",
                             "finish 5",
                             "open Cellar",
                             "tap Nothing",
                             "get nothing",
                             "set capitolTriat",
                             "set capitolTriat [",
                             "set capitolTriat \"two\"",
                             "set capitolTriat 1.5",
                             "set capitolTriat 4000000000",
                             "set millorPosicioCapitol3 [1e30]",
                             "wait 1x",
                             "shot"}) {
        EXPECT_TRUE(drive(line).contains("error")) << line;
    }
    EXPECT_EQ(drive("state"), before);
    EXPECT_FALSE(before.contains("player"));
    // Lifting a finger that is not down is no mistake: the reply is an empty object, not an error.
    EXPECT_EQ(drive("lift 7"), Json::object());
}

TEST(Commands, SaveWhatWasSetForTheNextLaunch) {
    const TemporaryFolder data;
    Driver first{Session({.dataFolder = data.path()})};
    first("set monedesQueTens_evil 17");
    first("set millorPosicioCapitol3 [0, 4]");
    first("set volumMusica 0.3");
    first("save");

    // The first session is still alive, so what this one reads was written by the `save` command
    // and not by a destructor.
    Driver second{Session({.dataFolder = data.path()})};
    EXPECT_EQ(second("get monedesQueTens_evil")["value"], 17);
    // Exact equality with 0.3 needs the float to be written in its short form, not widened to
    // 0.3000000119.
    EXPECT_EQ(second("get volumMusica")["value"], 0.3);
    EXPECT_EQ(second("get millorPosicioCapitol3")["value"][1], 4);
}

TEST(Commands, FollowARaceFromTheCountdownToTheFinish) {
    Driver drive;
    EXPECT_EQ(drive("race 2 2")["player"]["controllable"], false);
    drive("auto on");
    const Json early = drive("finish 7");
    EXPECT_EQ(early["finished"], false);
    // Of the 7 seconds about 4 go by before the race clock starts, so it stands near 3.
    EXPECT_NEAR(early["clock"].get<float>(), 3, 0.1);
    EXPECT_NEAR(early["player"]["speed"].get<float>(), 14, 0.2);

    drive("auto off");
    EXPECT_NEAR(drive("wait 1")["player"]["speed"].get<float>(), 10, 0.2);
    EXPECT_THAT(drive.session.world().input().touches(), testing::IsEmpty());

    drive("auto on");
    const Json end = drive("finish 300");
    EXPECT_EQ(end["finished"], true);
    EXPECT_LT(end["player"]["lane"], 0);
    // Chapter 2 picks the field, and level 2 is the index as it stands, without subtracting one.
    EXPECT_EQ(drive("get millorPosicioCapitol2")["value"][2], end["position"]);
    EXPECT_EQ(drive("get numeroPersonatgesCapitol2")["value"][2], end["racers"]);
}

TEST(Commands, GiveTheSameRunForTheSameSeedAndTouches) {
    std::vector<std::string> lines{"race 47 2", "wait 4", "touch 1 0.9 0.2"};
    for (int i = 0; i < 40; ++i) {
        // `i * 17 % 50` is worked out first, so i = 3 gives 25 + 1 and the height "0.26". The sum
        // stays between 25 and 74, which keeps it at two digits after the point.
        lines.insert(lines.end(), {"touch 0 0.2 0." + std::to_string(25 + i * 17 % 50), "wait 0.7", "objects"});
    }
    lines.insert(lines.end(), {"lift 0", "lift 1", "auto on", "wait 20", "objects", "ui"});
    const std::string run = transcript(5, lines);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long transcripts.
    EXPECT_TRUE(run == transcript(5, lines));
    EXPECT_TRUE(run != transcript(6, lines));
}

}  // namespace
}  // namespace trunvale
