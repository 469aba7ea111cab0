/*
 * Sets runners out at known places and checks where they are after known times: on the straight,
 * through the turn, round a prop, and beside a player who tries to steer through them. Starting
 * distances, waits and speeds depend on one another, so a change of pace calls for the waits to be
 * worked out again. The dodging tests run in both directions, while the others build their own
 * aisle or race.
 */
#include "rivals/BothWays.h"
#include "rivals/runners/FrightenedController.h"
#include "run/ObstacleController.h"

namespace trunvale {
namespace {

using N = NivellManager;

// The list pairs a pointer to a builder's member with the pace expected of it, so one loop can
// create and measure them in the same aisle.
TEST(LaneRunner, EveryRunnerKeepsItsPaceAndTakesTheTurn) {
    const struct {
        Prefab prefab;
        float speed;
    } runners[] = {{&N::evilPrefab, 11},      {&N::officePrefab, 11}, {&N::kidPrefab, 11},
                   {&N::teenPrefab, 8},       {&N::angryPrefab, 8},   {&N::countryPrefab, 11},
                   {&N::frightenedPrefab, 8}, {&N::sportsPrefab, 11}, {&N::thiefPrefab, 11}};
    EmptyAisle aisle;
    for (const auto& [prefab, speed] : runners) {
        Object& runner = aisle.game.world().create(aisle.builder().*prefab, Vec3{EmptyAisle::wall - 20, 0, 1});
        SCOPED_TRACE(runner.name());
        aisle.wait(1);
        EXPECT_NEAR(runner.position().x, EmptyAisle::wall - 20 + speed, 0.25);

        // Long enough for the slower pace to have turned as well: 3.5 s at 8 covers 28 units and
        // at 11 covers 38.5, with the wall 20 away.
        aisle.wait(2.5F);
        const Vec3 turned = runner.position();
        aisle.wait(0.5F);
        EXPECT_NEAR(turned.x - runner.position().x, speed / 2, 0.25);
        // Accepts any line of the way back, from z -10.85 to -5.15.
        EXPECT_NEAR(runner.position().z, -8, 2.85);
        EXPECT_EQ(runner.child(0).localScale().x, -1);
        // On the way back the distance is a negative number that rises with x: at x = 100 it
        // should read -7900.
        EXPECT_NEAR(runner.get<DistanciaALaMeta>().distanciaRecorreguda, -8000 + runner.position().x, 0.25);
        runner.setActive(false);
    }
}

// The racer must not move before the release, while the double goes from -20 to 13 in three
// seconds, 11 a second. The double is held by a Ref because it is destroyed during the test, and
// the Ref then reads as false.
TEST(LaneRunner, WaitsForTheReleaseWhileItsIntroDoubleRunsOff) {
    Session game;
    game.race(47, 11);
    auto& builder = game.world().find<NivellManager>();
    const Object& racer = game.world().create(builder.frightenedPrefab, Vec3{60, 0, 0});
    const Ref<Object> intro = game.world().create(builder.frightenedPrefab_intro, Vec3{-20, 0, 0});
    game.wait(3);
    EXPECT_EQ(racer.position().x, 60);
    EXPECT_NEAR(intro->position().x, 13, 0.25);
    game.wait(1.1F);
    EXPECT_FALSE(intro);
}

TEST(LaneRunner, AnimatesOnlyNearThePlayer) {
    EmptyAisle aisle;
    const Animator& puppet =
        *aisle.addRunner(&N::frightenedPrefab, 32, 2).get<FrightenedController>().runner.myAnimator;
    aisle.wait(0.5F);
    EXPECT_FALSE(puppet.isEnabled());
    aisle.wait(1);
    EXPECT_TRUE(puppet.isEnabled());
}

class Dodging : public BothWays {};
RUN_BOTH_WAYS(Dodging);

TEST_P(Dodging, GoesRoundAPropOnTheRightSideAndBackToItsLine) {
    // The prop's body spans z 0 to 1.9.
    const struct {
        float line;
        int passSide;
        bool above;
    } cases[] = {{1.2F, 0, true}, {0.7F, 0, false}, {0.2F, 1, true}, {1.6F, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Object& runner = aisle.addRunner(&N::evilPrefab, 40, c.line);
        Object& prop = aisle.add(&N::caixesX4_prefab, 48);
        prop.get<ObstacleController>().FaAnarAmuntOAvall(c.passSide);
        // Stops once the runner is between 0.4 short of the prop's x and 1.6 past it, where the
        // detour should be complete.
        ASSERT_TRUE(
            aisle.game.waitUntil([&] { return std::abs(runner.position().x - prop.position().x - 0.6F) < 1; }, 2));
        const auto& obstacle = prop.get<ObstacleController>();
        if (c.above) {
            // Adds the offset of the runner's near edge to z, so the whole body has to be clear of
            // the prop and not just its centre.
            EXPECT_GT(runner.position().z + OwnLine::puntBaix, obstacle.DemanarPuntMesAltObjecte());
        } else {
            EXPECT_LT(runner.position().z + OwnLine::puntAlt, obstacle.DemanarPuntMesBaixObjecte());
        }
        aisle.wait(0.8F);
        EXPECT_NEAR(aisle.across(runner), c.line, 0.21);
        runner.setActive(false);
        prop.remove();
    }
}

// At 8 units a second the quarter second covers the 2 units to the prop. The hop raises the child
// and leaves the runner's own position on its line.
TEST_P(Dodging, TheTeenagerHopsOverInstead) {
    Object& teen = aisle.addRunner(&N::teenPrefab, 40, 1);
    aisle.add(&N::caixesX4_prefab, 42);
    aisle.wait(0.25F);
    EXPECT_NEAR(aisle.across(teen), 1, 0.21);
    EXPECT_EQ(teen.child(0).localPosition().y, 0.5F);
    aisle.wait(0.6F);
    EXPECT_EQ(teen.child(0).localPosition().y, 0);
}

// The steering asks for 2.8, but the player is held at the tractor's line plus puntBaix.
TEST(LaneRunner, CannotBeSteeredThrough) {
    EmptyAisle aisle;
    aisle.addRunner(&N::tractorPrefab, -0.5F, 1.5F);
    aisle.steer(2.8F);
    aisle.wait(0.6F);
    EXPECT_NEAR(aisle.position().z, 1.5F + OwnLine::puntBaix, 0.01);
}

// Twelve seconds give the rival time to stop; the exact comparison of x then proves that it has,
// before the steering is tried.
TEST(LaneRunner, OneWhoHasStoppedForGoodNoLongerNarrowsTheSteering) {
    for (const Prefab prefab : {&N::angryPrefab, &N::frightenedPrefab, &N::sportsPrefab}) {
        EmptyAisle aisle;
        Object& rival = aisle.addRunner(prefab, 2);
        SCOPED_TRACE(rival.name());
        aisle.holdTurbo();
        aisle.wait(12);
        const Vec3 at = rival.position();
        aisle.wait(0.5F);
        ASSERT_EQ(rival.position().x, at.x);

        // Level with it and below, as when a prop has stopped the player there.
        aisle.steer(-2);
        aisle.wait(0.5F);
        // Keeps the player level with the rival during the crossing from -2 to 2; at full pace
        // they would have run past it.
        aisle.race().multiplicadorVelocitatProtagonista = 0;
        aisle.movePlayerTo(at.x);
        aisle.wait(0.1F);
        aisle.steer(2);
        aisle.wait(0.5F);
        EXPECT_NEAR(aisle.position().z, 2, 0.1);
    }
}

}  // namespace

}  // namespace trunvale
