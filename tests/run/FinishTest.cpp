/*
 * Finishes races in chosen places and follows the consequences through the results, the prize and
 * the ways out, including players who leave early. The fixture is a test and a race at once, so
 * tests set up the store, start a level, cross the line, wait for the right screen and tap its
 * buttons. Results are read in three places: the store in memory, the save on disk and the labels
 * and objects on show. Waiting matters, since the screens follow one another and a button can be
 * tapped only once its own is up.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "run/PrizeDraw.h"
#include "store/SaveSystem.h"
#include "store/SceneNames.h"
#include "support/Race.h"

namespace trunvale {
namespace {

// The second follows on from the first: the prize is reached 2.6 + 9.5 = 12.1 s after the finish.
constexpr float untilResults = 2.6F, untilPrize = 9.5F;

class Finish : public testing::Test, public Race {
public:
    // Makes the raced level the last one unlocked, which is what lets its finish open another. The
    // store has to be filled before the race starts.
    void startFrontier(int chapter, int level) {
        store().capitolsDesbloquejats = chapter;
        store().nivellsDesbloquejats = level;
        startEmpty(chapter, level);
    }
    void reachPrize() {
        startEmpty();
        finishIn(1);
        wait(untilResults + untilPrize);
    }
    // Reads the file anew at each call; value() throws if there is no snapshot, so a missing save
    // does not pass for one full of zeros.
    SerializeData saved() { return SaveSystem::LoadDataFromDisk(world()).snapshot.value(); }

    static int coinsIn(const SerializeData& data) {
        return std::accumulate(data.monedesQueTens.values.begin(), data.monedesQueTens.values.end(), 0);
    }
    // Writes the ring as text, one sign per segment, so "####.." means that the first four of six
    // are lit.
    static std::string lit(const UnlockRing::Layer& layer) {
        std::string segments;
        for (const Ref<Object>& segment : layer.segments) segments += segment->isActive() ? '#' : '.';
        return segments;
    }
};

// Six points open the next level and leave none held. Place 14 adds 2 to the 1 held, which makes 3
// and opens nothing. Place 5 adds 3 to the 4 held: past six, so the surplus is dropped, and the
// ring lights its last three segments.
TEST_F(Finish, GivesPointsAndProductsByPlace) {
    struct Case {
        int held, place, heldAfter;
        bool unlocks;
        std::string fixed, animated;
        int products;
    };
    const Case cases[] = {
        {5, 1, 0, true, "#####.", "######", 12},  {0, 4, 0, true, "......", "######", 6},
        {4, 5, 0, true, "####..", "...###", 3},   {0, 9, 3, false, "......", "###...", 3},
        {1, 14, 3, false, "#.....", ".##...", 2}, {2, 15, 3, false, "##....", "..#...", 1},
        {0, 20, 0, false, "......", "......", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        store().intentsAcumulats = c.held;
        startFrontier(5, 3);
        finishIn(c.place);
        EXPECT_EQ(saved().intentsAcumulats, c.heldAfter);
        EXPECT_EQ(saved().nivellsDesbloquejats, c.unlocks ? 4 : 3);
        EXPECT_EQ(lit(manager().results.ring.fixed), c.fixed);
        EXPECT_EQ(lit(manager().results.ring.animated), c.animated);
        const auto& stand = manager().checkout.puntsAliments->children();
        EXPECT_EQ(std::count_if(stand.begin(), stand.end(), [](const auto& p) { return p->isActive(); }), c.products);

        wait(untilResults + 1);
        tap("ApretarBotoNextLevel");
        EXPECT_EQ(store().nivellTriat, c.unlocks ? 4 : 3);
        // After an unlock the button starts the next race, which is not finished yet; without one
        // it leaves the player on the finished level.
        EXPECT_EQ(manager().hasFinished(), !c.unlocks);
    }
}

// The cases build on one another through the store. Times count in whole seconds, so 3.1 s after
// 3.8 s is 3 again and earns no badge, nor does the first finish. Place 2 in 5 s improves the
// place alone, and place 8 in 1 s the time alone.
TEST_F(Finish, KeepsTheBestPlaceAndTheBestTimeEachByItself) {
    struct Case {
        int place;
        float seconds;
        bool placeBadge, timeBadge;
        int bestPlace, bestTime;
    };
    for (const Case& c : {Case{6, 3.8F, false, false, 6, 3}, Case{6, 3.1F, false, false, 6, 3},
                          Case{2, 5.5F, true, false, 2, 3}, Case{8, 1.5F, false, true, 2, 1}}) {
        startEmpty(5, 3);
        wait(c.seconds);
        finishIn(c.place);
        wait(untilResults + 2);
        EXPECT_EQ(label("textPosicioFinal"), std::to_string(c.place) + " / 22");
        EXPECT_EQ(label("textTempsFinal"), "0 min " + std::to_string(static_cast<int>(c.seconds)) + " s");
        EXPECT_EQ(manager().results.newRecord_posicio->isActive(), c.placeBadge);
        EXPECT_EQ(manager().results.newRecord_temps->isActive(), c.timeBadge);
        EXPECT_EQ(saved().millorPosicioCapitol[5][3], c.bestPlace);
        EXPECT_EQ(saved().millorTempsCapitol[5][3], c.bestTime);
        EXPECT_EQ(saved().numeroPersonatgesCapitol[5][3], 22);
    }
}

// Winning an old chapter's last level fills the ring but must leave chapter 20 as it was. From the
// frontier the same win opens chapter 6 at level 1, and the button leads to the menu instead of a
// race.
TEST_F(Finish, OpensTheNextChapterOnlyFromTheFrontier) {
    store().capitolsDesbloquejats = 20;
    store().nivellsDesbloquejats = 9;
    startEmpty(5, 6);
    finishIn(1);
    EXPECT_EQ(saved().capitolsDesbloquejats, 20);
    EXPECT_EQ(lit(manager().results.ring.fixed), "######");

    startFrontier(5, 6);
    finishIn(1);
    wait(untilResults + 1);
    EXPECT_EQ(saved().capitolsDesbloquejats, 6);
    EXPECT_EQ(saved().nivellsDesbloquejats, 1);
    EXPECT_EQ(label("nextLevelText"), "Next Chapter");
    tap("ApretarBotoNextLevel");
    EXPECT_EQ(scene(), menuScene);
}

TEST_F(Finish, HappensOnceAndNeverAfterTheWastedScreen) {
    startFrontier(5, 3);
    finishIn(7);
    // Touches the finish a second time: the points must stay at 3 and not double to 6.
    meet(tags::meta);
    manager().ObrirPantallaWasted();
    EXPECT_EQ(store().intentsAcumulats, 3);
    EXPECT_FALSE(manager().pantallaWasted->isActive());

    startFrontier(5, 4);
    manager().ObrirPantallaWasted();
    finishIn(1);
    wait(untilResults);
    // Zero means that no place was recorded, since the wasted screen came before the finish.
    EXPECT_EQ(store().millorPosicioCapitol[5][4], 0);
    EXPECT_FALSE(label("textPosicio"));
    tap("ApretarBotoTryAgainThisLevel");
    EXPECT_TRUE(manager().isRacing());
}

TEST_F(Finish, LeavesThePlayerStandingEvenAfterAStun) {
    startEmpty();
    finishIn(1);
    const Vec3 checkout = playerAt();
    player().HasEstatColgatMocs();
    wait(2);
    EXPECT_EQ(playerAt(), checkout);
}

// Choice 0 keeps the old skin, 1 changes to the new one and 2 wears both. The values are reset
// each time because the skin can be unlocked just once; the race after the loop, with the skin
// already owned, goes straight to the results.
TEST_F(Finish, SavesAnUnlockAndItsChoiceAsTheyHappen) {
    for (const int choice : {0, 1, 2}) {
        store().ResetejarValors();
        startEmpty(1, 2);
        finishIn(5);
        wait(untilResults + 1);
        EXPECT_TRUE(saved().skinsDesbloquejades[Character::protagonista][1]);
        tap("ApretarBotoUseThisSkin", choice);
        EXPECT_EQ(saved().skinsActivades[Character::protagonista][0], choice != 1);
        EXPECT_EQ(saved().skinsActivades[Character::protagonista][1], choice != 0);
    }
    startEmpty(1, 2);
    finishIn(1);
    wait(untilResults + 1);
    EXPECT_TRUE(label("textPosicio"));

    startEmpty(47, 5);
    finishIn(1);
    wait(untilResults + 1);
    tap("ApretarBotoUseThisSkin", 1);
    EXPECT_TRUE(saved().stagesDesbloquejats_boolArray[7]);
    EXPECT_EQ(saved().stageTriat, 7);
}

// Nothing is paid at 1.9 s and 2 to 5 coins are at 2.1 s. The second report of a watched video
// must add nothing, not after its own delay and not on leaving.
TEST_F(Finish, PaysAClaimedPrizeOnceAfterTwoSeconds) {
    reachPrize();
    tap("ApretarBotoVerAnuncio");
    manager().VideoVistCorrectament();
    wait(1.9F);
    EXPECT_EQ(label("monedesQueTensText"), "0");
    wait(0.2F);
    const int paid = coinsIn(saved());
    EXPECT_THAT(paid, testing::AllOf(testing::Ge(2), testing::Le(5)));
    EXPECT_EQ(label("monedesQueTensText"), std::to_string(paid));

    manager().VideoVistCorrectament();
    wait(2.5F);
    tap("ApretarBotoTryAgainThisLevel");
    EXPECT_EQ(coinsIn(store()), paid);
}

// Leaves at once, before the two seconds are over, so the way out has to pay and save by itself.
// The 1.99 s afterwards show that the delayed payment does not come on top.
TEST_F(Finish, PaysAClaimedPrizeOnEveryWayOut) {
    for (const char* way : {"ApretarBotoTryAgainThisLevel", "ApretarBotoNextLevel", "ApretarBotoGoToMainMenu"}) {
        store().monedesQueTens = {};
        reachPrize();
        tap("ApretarBotoVerAnuncio");
        tap(way);
        const int paid = coinsIn(saved());
        EXPECT_GE(paid, 2) << way;
        wait(1.99F);
        EXPECT_EQ(coinsIn(store()), paid) << way;
    }
}

// Starts with three refusals behind the player: the first round makes four and pays nothing, the
// second is the fifth, pays and sets the count back to 0.
TEST_F(Finish, GrantsThePrizeOnTheFifthRefusalInARow) {
    store().intentsDePassarAnunci = 3;
    for (const bool granted : {false, true}) {
        reachPrize();
        tap("ApretarBotoNoVerAnuncio");
        wait(2.1F);
        EXPECT_EQ(coinsIn(store()) > 0, granted);
        EXPECT_EQ(store().intentsDePassarAnunci, granted ? 0 : 4);
        EXPECT_FALSE(placeOf("ApretarBotoVerAnuncio"));
    }
}

TEST(PrizeDraw, GrowsWithTheChapters) {
    const std::size_t lengths[] = {7, 11, 12, 16, 20, 20, 24, 28, 32, 33, 37, 41, 42, 43, 43, 44, 48, 49, 49};
    int chapter = 0;
    // The chapter is raised before use, so the first length belongs to chapter 1. Chapters 5 and 6
    // both give 20: a chapter may add nothing, but the list does not shrink.
    for (const std::size_t length : lengths) EXPECT_EQ(prizeCandidates(++chapter).size(), length);
}

// The slow motion is still on when the button is tapped, and both the scale and the step have to
// be back to normal in the new race.
TEST_F(Finish, StartsTheNextLevelAtTheNormalPace) {
    startEmpty();
    finishIn(1);
    wait(untilResults + 1);
    manager().ComencaCameraLentaSneezing();
    tap("ApretarBotoNextLevel");
    EXPECT_EQ(world().time.scale, 1);
    EXPECT_EQ(world().time.step, 0.02F);
}

TEST_F(Finish, StandsStillOnTheWayBackToTheMenu) {
    race(1, 1);
    wait(4.6F);
    tap("ApretarBotoPause");
    wait(0.5F);
    tap("ApretarBotoGoToMainMenu");
    const Vec3 left = playerAt();
    wait(1);
    EXPECT_EQ(playerAt(), left);
    EXPECT_TRUE(label("loadingSceneFraseText"));

    // Touches the finish and asks for slow motion after the player has chosen to leave; neither
    // may take effect while the menu loads.
    putPlayerAt(made("explicacionsTrigger_prefab").at(0)->position());
    meet(tags::meta);
    manager().ComencaCameraLentaSneezing();
    EXPECT_EQ(world().time.scale, 1);
    EXPECT_FALSE(manager().hasFinished());
    EXPECT_TRUE(waitUntil([&] { return scene() == menuScene; }, 4));
}

// The intro runner must stop where it is, and the last second gives a ranking that was still due
// the time to show itself.
TEST_F(Finish, LeavingDuringTheCountdownStopsTheStampedeAndStartsNoRanking) {
    race(5, 3);
    wait(3);
    tap("ApretarBotoPause");
    wait(0.5F);
    tap("ApretarBotoGoToMainMenu");
    const Object& runner = *made("teenPrefab_intro").at(0);
    const Vec3 left = runner.position();
    wait(0.5F);
    EXPECT_EQ(runner.position(), left);
    wait(1);
    EXPECT_EQ(manager().racerCount(), 0);
}

TEST_F(Finish, GivesItsUnlockWithoutAPopupToAPlayerWhoLeavesDuringTheCheckout) {
    for (const char* way : {"ApretarBotoGoToMainMenu", "ApretarBotoTryAgainThisLevel"}) {
        SCOPED_TRACE(way);
        store().ResetejarValors();
        startEmpty(1, 2);
        finishIn(1);
        // Leaves before the 2.6 s to the results have passed. The waits that follow go beyond that
        // moment, so a popup still due would have opened, while the skin must be in the save all
        // the same.
        wait(1.5F);
        tap("ApretarBotoPause");
        wait(0.5F);
        tap(way);
        wait(1.5F);
        EXPECT_FALSE(manager().popups.pantallaUnlocked->isActive());
        EXPECT_TRUE(saved().skinsDesbloquejades[Character::protagonista][1]);
    }
}

}  // namespace
}  // namespace trunvale
