/*
 * Plays the game with random touches, frame lengths and screen sizes, and checks that it stays
 * sane and can be led back to the main menu. The bouts of a seed share one session, so a bout
 * inherits what the one before left behind; some also start from a changed store or in a race. The
 * seed feeds both the game and the random player, which makes a failure repeatable.
 */
#include <gtest/gtest.h>

#include "driver/autopilot/Autopilot.h"
#include "platform/render/Composer.h"
#include "run/ProtagonistaController.h"

namespace trunvale {
namespace {

// Together, an hour of play.
constexpr int seeds = 12;
constexpr int boutsPerSeed = 6;
constexpr float secondsPerBout = 50;

/// Somebody with four fingers, no plan and an ailing phone.
class Monkey {
public:
    explicit Monkey(int seed) : game({.seed = static_cast<std::uint64_t>(seed)}), random_(seed) {}

    int below(int end) { return random_.below(0, end); }
    bool oneIn(int chances) { return below(chances) == 0; }

    /// `restlessness` is how many things it does in a second.
    void play(float seconds, float restlessness) {
        float frame = Session::frameSeconds;
        // A fatal assertion in `checkSanity` only leaves that function, so the loop has to look
        // for failures itself.
        for (float played = 0; played < seconds && !testing::Test::HasFailure();
             played += game.world().time.realFrame) {
            // The new frame length stays until the next change, whereas the long frame below, of
            // up to 6 seconds, comes singly.
            if (oneIn(200)) frame = 1 / random_.between(20, 240);
            if (oneIn(1500)) game.world().screenSize = {100 + below(2500), 100 + below(1500)};
            // Turns a rate into a chance per frame: 25 a second at 1/60 is about 0.42. At 20
            // frames a second it passes 1, and the rate is then capped at one move a frame.
            if (random_.between(0, 1) < restlessness * frame) moveAFinger();
            game.frame(oneIn(700) ? random_.between(0.2F, 6) : frame);
            if (oneIn(15)) composer_.paint(game.world());
            checkSanity();
        }
    }

    /// Lets go, and then presses whatever leads towards the main menu.
    bool findsTheWayHome() {
        // A pilot left in place could go on touching the screen between the taps.
        game.pilot = nullptr;
        game.world().input().cancelAll();
        game.world().screenSize = {1280, 720};
        // 120 tries half a second apart give at least a minute to get out.
        for (int attempt = 0; attempt < 120; ++attempt) {
            game.wait(0.5F);
            if (game.placeOf("ApretarBotoMenu_Play")) return true;
            for (const char* action :
                 {"ApretarBotoGoToMainMenu", "ApretarBotoUseThisSkin", "ApretarBotoTancarExplicacio",
                  "ApretarBotoSeguentExplicacio", "ApretarBotoPause", "ApretarBotoTancar", "SeguentConsell",
                  "AvancarPaginaComic", "ApretarBotoTornarEnrere"}) {
                // Earlier names win, and one tap ends the search, since the screen may be another
                // one after it.
                if (!game.placeOf(action)) continue;
                game.tap(action);
                break;
            }
        }
        return false;
    }

    Session game;

private:
    void moveAFinger() {
        const int finger = 20 + below(4);
        const auto controls = reachableControls(game.world());
        if (oneIn(2)) {
            oneIn(10) ? game.world().input().cancel(finger) : game.lift(finger);
        } else if (controls.empty() || oneIn(2)) {
            game.touch(finger, {random_.between(-0.1F, 1.1F), random_.between(-0.1F, 1.1F)});
        } else if (const auto& [control, area] = controls[below(static_cast<int>(controls.size()))];
                   control->action != "ApretarBotoPause" || game.world().time.scale == 0 || oneIn(15)) {
            // A running race is paused only once in 15 such choices, or it would often stand
            // still. The finger is lifted first, so that this is a new press and not a slide from
            // elsewhere.
            game.lift(finger);
            game.world().input().touch(finger, area.centre());
        }
    }

    void checkSanity() {
        if (!oneIn(10)) return;
        for (const int coins : game.store().monedesQueTens.values) ASSERT_GE(coins, 0);
        for (const Object* object : game.world().instances()) {
            ASSERT_TRUE(std::isfinite(magnitude(object->position()))) << object->name();
        }
    }

    Random random_;
    Composer composer_;
};

void giveSomeProgress(Monkey& monkey) {
    DadesGuardadesManager& store = monkey.game.store();
    store.capitolsDesbloquejats = store.presentacionsRivalsFetes = 1 + monkey.below(chapterCount);
    store.nivellsDesbloquejats = 1 + monkey.below(2);
    store.idiomaGeneral = monkey.below(4);
    for (int& coins : store.monedesQueTens.values) coins = monkey.below(30);
}

/// What a damaged or forged save file could hold.
void giveWildNumbers(Monkey& monkey) {
    constexpr int wild[] = {-1'000'000'000, -1, 0, 7, 21, 48, 200, 1'000'000'000};
    const auto any = [&] { return wild[monkey.below(std::size(wild))]; };
    for (const Field& field : fieldsOf(monkey.game.store())) {
        // The wild values include negative ones, and `checkSanity` demands coins of zero or more,
        // so the coins are left as they are.
        if (!field.saved || field.name.starts_with("monedes")) continue;
        if (auto* const* number = std::get_if<int*>(&field.value)) **number = any();
        if (auto* const* volume = std::get_if<float*>(&field.value)) **volume = static_cast<float>(any());
        if (auto* const* ticks = std::get_if<std::uint64_t*>(&field.value)) **ticks = static_cast<std::uint64_t>(any());
        if (auto* const* numbers = std::get_if<std::vector<int>*>(&field.value))
            std::generate((*numbers)->begin(), (*numbers)->end(), any);
        if (auto* const* flags = std::get_if<std::vector<bool>*>(&field.value)) {
            std::generate((*flags)->begin(), (*flags)->end(), [&] { return monkey.oneIn(2); });
        }
    }
}

class RoughHandling : public testing::TestWithParam<int> {};

// The number in a failure's name is the seed that repeats it.
TEST_P(RoughHandling, NothingBreaksAndThereIsAlwaysAWayOn) {
    Monkey monkey(GetParam());
    Session& game = monkey.game;
    for (int bout = 0; bout < boutsPerSeed && !HasFailure(); ++bout) {
        SCOPED_TRACE("bout " + std::to_string(bout));
        // The first bout keeps the store of a new game. Later ones change it: wild numbers for
        // seeds 0, 3, 6 and 9, plausible progress for the others.
        if (bout > 0) GetParam() % 3 == 0 ? giveWildNumbers(monkey) : giveSomeProgress(monkey);
        // Bouts 0 and 3 start from wherever the session stands, 1 and 4 at the start of a race, 2
        // and 5 in a race that the autopilot has brought further.
        if (bout % 3 != 0) {
            const int chapter = 1 + monkey.below(chapterCount);
            game.race(chapter, 1 + monkey.below(game.store().levelsIn(chapter)));
        }
        if (bout % 3 == 2) {
            // Random fingers would never reach the finish and all that follows it.
            engageAutopilot(game);
            game.waitUntil([&] { return game.world().find<ProtagonistaController>().DemanarSiEsInvencible(); }, 120);
        }
        monkey.play(secondsPerBout, monkey.oneIn(2) ? 3 : 25);
        ASSERT_TRUE(monkey.findsTheWayHome()) << "stuck in " << game.scene();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RoughHandling, testing::Range(0, seeds));

}  // namespace
}  // namespace trunvale
