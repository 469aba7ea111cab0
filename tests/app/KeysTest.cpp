/*
 * Plays a race from the keyboard and checks what comes of it in the player, the clock and the
 * touches that the game sees. Keys reach the game as touches: the pilot calls `moveFingers` as
 * frames run, so a test lets at least one frame pass between changing a key and looking at the
 * player.
 */
#include <gtest/gtest.h>

#include "app/Keys.h"
#include "support/Race.h"

namespace trunvale {
namespace {

/// An empty aisle on a screen that is not the camera's shape, from the moment that the player has control.
struct Keyboard : testing::Test {
    Race game{{.screen = {1024, 768}}};
    Keys keys{game.world()};

    void SetUp() override {
        game.pilot = [this] { keys.moveFingers(); };
        game.startEmpty();
    }
    ProtagonistaController& player() { return game.player(); }
    // Measured from the line that the player is on now, not from a fixed z, so that the same 2.7
    // to either side serves after the turn.
    float across() { return game.playerAt().z - player().DemanarLiniaActualProtagonista(); }
    void press(Key key, float seconds) {
        keys.set(key, true);
        game.wait(seconds);
        keys.set(key, false);
        // One more frame lets the release reach the game; the next press could otherwise look like
        // this one still held.
        game.frame();
    }
    bool steersToBothSides() {
        keys.set(Key::Up, true);
        const bool reachedFarSide = game.waitUntil([&] { return across() > 2.7F; }, 1);
        keys.set(Key::Up, false);
        keys.set(Key::Down, true);
        const bool reachedNearSide = game.waitUntil([&] { return across() < -2.7F; }, 1);
        keys.set(Key::Down, false);
        return reachedFarSide && reachedNearSide;
    }
};

TEST_F(Keyboard, SteersInBothDirectionsOfTheRaceWhileTheTurboIsHeld) {
    keys.set(Key::Turbo, true);
    EXPECT_TRUE(steersToBothSides());
    EXPECT_TRUE(game.waitUntil([&] { return player().DemanarVelocitat() > 12; }, 5));

    // Past this turn the direction is negative, yet Up must still raise z and Down lower it.
    game.meet(tags::canviSentitDretaAEsq).remove();
    ASSERT_TRUE(game.waitUntil([&] { return player().DemanarSiEsControlable(); }, 5));
    ASSERT_LT(player().DemanarDireccioProtagonista(), 0);
    EXPECT_TRUE(steersToBothSides());
}

TEST_F(Keyboard, AHeldKeyTakesItsButtonAgainAfterThePauseAndLetsGoWithTheFocus) {
    keys.set(Key::Hide, true);
    game.frame();
    EXPECT_TRUE(player().DemanarSiEstaAmagat());

    press(Key::Pause, 1);
    EXPECT_EQ(game.world().time.scale, 0);
    press(Key::Pause, 1);
    EXPECT_EQ(game.world().time.scale, 1);
    EXPECT_TRUE(player().DemanarSiEstaAmagat());

    keys.releaseAll();
    game.frame();
    EXPECT_FALSE(player().DemanarSiEstaAmagat());
    EXPECT_TRUE(game.world().input().touches().empty());
}

TEST_F(Keyboard, LeavingTheGamePausesARunningRaceAndLeavesAStoppedOneStopped) {
    keys.pauseRace();
    game.frame();
    EXPECT_EQ(game.world().time.scale, 0);
    EXPECT_TRUE(game.placeOf("ApretarBotoPause").has_value());

    // Pressing pause again would set the race going, so a second call must not act as a second
    // press.
    keys.pauseRace();
    game.wait(1);
    EXPECT_EQ(game.world().time.scale, 0);
}

TEST_F(Keyboard, TheSprintTakesAPressOnceHoweverLongItIsHeldOrRepeated) {
    game.meet(tags::faltaPoc);
    ASSERT_TRUE(game.waitUntil([&] { return game.placeOf("ApretarBotoKeepPressing").has_value(); }, 5));
    // Six calls without a release between them must count as one press: the speed gained is above
    // zero, but no more than one press adds.
    for (int repeat = 0; repeat < 6; ++repeat) {
        keys.set(Key::Turbo, true);
        game.frame();
    }
    EXPECT_GT(player().DemanarVelocitatSprintFinal(), 0);
    EXPECT_LE(player().DemanarVelocitatSprintFinal(), player().velocitatQueSumesPerPulsacio);
}

}  // namespace
}  // namespace trunvale
