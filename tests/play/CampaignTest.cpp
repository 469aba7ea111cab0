// The whole game, played as a person would: by reading the screen and touching it.

#include <gtest/gtest.h>
#include <malloc.h>

#include "driver/autopilot/Autopilot.h"
#include "run/PartidaManager.h"
#include "store/SceneNames.h"

namespace trunvale {
namespace {

// A choice made without an argument gets a value-initialised one, so actions that need none can be
// written as just a name.
struct Choice {
    std::string_view action;
    Control::Argument argument;
};

/// One launch of the app, with the autopilot for the races.
class Player {
public:
    // The autopilot is engaged once per launch, before any race exists, and has to serve every
    // race that this session goes on to enter.
    Player(const std::string& dataFolder, std::uint64_t seed) : session_({.dataFolder = dataFolder, .seed = seed}) {
        engageAutopilot(session_);
    }

    const DadesGuardadesManager& store() { return session_.store(); }

    /// From wherever the app is, through whatever it shows on the way.
    void enterRace(int chapter, int level) {
        // The order is a priority, because tapUntil taps the first entry within reach. Whatever
        // interrupts comes first, then the level, then the chapter. Pages are turned only while
        // the wanted chapter's button is out of reach, and going back is the last resort.
        tapUntilRacing({{"SeleccionarIdioma", 0},
                        {"SeguentConsell"},
                        {"ApretarBotoTancar"},
                        {"AvancarPaginaComic"},
                        {"ApretarBotoSkipPrePartida"},
                        {"ApretarBotoNivell", level},
                        {"ApretarBotoCapitol", chapter},
                        {"AvancarPaginaCapitols"},
                        {"ApretarBotoMenu_Play"},
                        {"ApretarBotoTornarEnrere"}});
    }

    /// Races again and again until the level is no longer the frontier.
    void winRace() {
        // Allows 15 races in all. A win returns without touching anything, so the app is left
        // where goToNextLevel or leaveBy can carry on. Only a race that leaves the level on the
        // frontier is followed by a retry.
        for (int attempts = 1;; ++attempts) {
            finishRace();
            if (!store().isFrontierChosen()) return;
            if (attempts == 15) fail("it cannot be won");
            retry();
        }
    }

    void finishRace() {
        if (!session_.finish(600)) fail("the race never ends");
    }
    void retry() { tapUntilRacing(wayOut("ApretarBotoTryAgainThisLevel")); }
    void goToNextLevel() { tapUntilRacing(wayOut("ApretarBotoNextLevel")); }
    void leaveBy(std::string_view action) {
        tapUntil([&] { return session_.scene() == menuScene; }, wayOut(action));
    }
    void wait(float seconds) { session_.wait(seconds); }

private:
    // The two offers stand before the requested action, so they are dealt with first whenever they
    // are within reach.
    static std::vector<Choice> wayOut(std::string_view action) {
        return {{"ApretarBotoUseThisSkin", 1}, {"ApretarBotoVerAnuncio"}, {action}};
    }

    /// Once a second, taps the first of the choices that is within reach.
    void tapUntil(const std::function<bool()>& arrived, const std::vector<Choice>& choices) {
        // The wait comes before the tap, so nothing is tapped if the goal is reached within the
        // first second. When no choice is within reach, the loop just waits another second. It
        // gives up after 121 fruitless waits.
        for (int seconds = 0; !session_.waitUntil(arrived, 1); ++seconds) {
            if (seconds == 120) fail("there is no way on from " + session_.scene());
            const auto choice = std::find_if(choices.begin(), choices.end(),
                                             [&](const Choice& c) { return session_.placeOf(c.action, c.argument); });
            if (choice != choices.end()) session_.tap(choice->action, choice->argument);
        }
    }

    void tapUntilRacing(const std::vector<Choice>& choices) {
        // The race is looked up afresh on each check, since scenes change along the way and
        // outside a race there may be none to find.
        const auto isRacing = [&] {
            const auto* race = session_.world().tryFind<PartidaManager>();
            return race && race->isRacing();
        };
        tapUntil(isRacing, choices);
    }

    // Throwing is what ends the otherwise endless loop in winRace. The message opens with the
    // chosen chapter and level, as in "3-7: it cannot be won".
    [[noreturn]] void fail(const std::string& what) {
        throw Error(std::to_string(store().capitolTriat) + '-' + std::to_string(store().nivellTriat) + ": " + what);
    }

    Session session_;
};

TEST(LongCampaign, RunsFromTheFirstLaunchToTheLastLevel) {
    const TemporaryFolder data;
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        // Each chapter is a new launch on the same folder, so progress has to survive being saved
        // and loaded between chapters. The chapter number doubles as the seed.
        Player player(data.path(), chapter);
        player.enterRace(chapter, 1);
        for (int level = 1; level <= player.store().levelsIn(chapter); ++level) {
            // enterRace has already started level 1. Later levels are reached from the end of the
            // race just won.
            if (level > 1) player.goToNextLevel();
            ASSERT_EQ(player.store().capitolTriat, chapter);
            ASSERT_EQ(player.store().nivellTriat, level);
            player.winRace();
        }
        // After a chapter's last level the same button has to lead to the menu instead of to
        // another race.
        player.leaveBy("ApretarBotoNextLevel");
    }

    // One more launch, so that the checks below read what was saved and not what the last session
    // held in memory.
    Player player(data.path(), 1);
    const DadesGuardadesManager& store = player.store();
    EXPECT_EQ(store.capitolsDesbloquejats, 48);
    EXPECT_EQ(store.nivellsDesbloquejats, 1);
    for (int stage = 1; stage <= 7; ++stage) EXPECT_TRUE(store.stagesDesbloquejats_boolArray[stage]) << stage;
    EXPECT_TRUE(store.skinsDesbloquejades[Character::protagonista][1]);
    EXPECT_TRUE(store.skinsDesbloquejades[Character::protagonista][6]);
    EXPECT_TRUE(store.skinsDesbloquejades[Character::evil][1]);
}

TEST(LongCampaign, TakesNoMoreMemoryFromRaceToRace) {
    const TemporaryFolder data;
    {
        // The inner scope ends this session before the player's opens the same folder. The unlocks
        // are written straight to the store so that 47-10 can be entered without playing up to it.
        Session veteran({.dataFolder = data.path()});
        veteran.store().capitolsDesbloquejats = veteran.store().presentacionsRivalsFetes = 48;
        veteran.store().nivellsDesbloquejats = 1;
        veteran.store().SaveDades();
    }
    Player player(data.path(), 1);
    const auto heapAfter = [&](int rounds) {
        // Each round holds two races, one entered from the menu and one by retrying, so that a
        // leak on either path adds up.
        for (; rounds > 0; --rounds) {
            player.enterRace(47, 10);
            player.finishRace();
            player.retry();
            player.finishRace();
            player.leaveBy("ApretarBotoGoToMainMenu");
        }
        // The race that was left is taken apart over the frames after.
        player.wait(3);
        const auto heap = mallinfo2();
        // In glibc, uordblks counts the ordinary blocks in use and hblkhd the large ones that were
        // mapped separately, so both are needed. The signed type lets the later difference be
        // negative if the heap shrinks.
        return static_cast<long>(heap.uordblks + heap.hblkhd);
    };
    // Pictures and clips are read when first needed, and lists keep the room that they once took.
    const long settled = heapAfter(3);
    // The six rounds make 12 races, which together may add less than 32,768 bytes. A steady leak
    // of 2,731 bytes a race would already fail.
    EXPECT_LT(heapAfter(6) - settled, 32 * 1024);
}

}  // namespace
}  // namespace trunvale
