/*
 * Puts one or more figures into the emptied aisle and watches what they do to the player, through
 * his speed, a stun, the time scale or the race's speed multipliers. Most tests run in both
 * directions, so they measure with ahead and across instead of raw x and z. A figure that has been
 * passed has a negative ahead.
 */
#include "rivals/BothWays.h"
#include "rivals/figures/EmployeeController.h"
#include "run/Tags.h"

namespace trunvale {
namespace {

using N = NivellManager;

class Figures : public BothWays {
protected:
    float timeScale() { return aisle.game.world().time.scale; }
    bool slowMotionBegins() {
        return aisle.game.waitUntil([&] { return timeScale() < 1; }, 2);
    }
};
RUN_BOTH_WAYS(Figures);

TEST(AisleFigure, BelongsToTheLaneThatItsZFallsIn) {
    // The lanes lie 8 apart, and the border halfway belongs to the further one: -3.9 gives 0, but
    // -4 gives -8 and -76 gives -80. Past the far edge of the -80 lane, -84 gives 0 again.
    const std::pair<float, float> cases[] = {{2, 0}, {-3.9F, 0}, {-4, -8}, {-21, -24}, {-76, -80}, {-84, 0}};
    for (const auto& [z, lane] : cases) EXPECT_EQ(AisleFigure::SaberLinia(z), lane) << z;
}

TEST(AisleFigure, SomeLeaveOnceThePlayerIsInALaterAisle) {
    EmptyAisle aisle;
    // The flag tells whether the figure should stay. The last entry is of the same kind as the
    // first but stands in the next lane, which shows that the lane matters as well as the kind.
    const std::pair<Object&, bool> figures[] = {
        {aisle.add(&N::despistatPrefab, 50), false}, {aisle.add(&N::employeeManPrefab, 60), false},
        {aisle.add(&N::sneethingPrefab, 70), false}, {aisle.add(&N::avarPrefab, 80), true},
        {aisle.add(&N::happyPrefab, 90), true},      {aisle.add(&N::despistatPrefab, 50, -8), true}};
    aisle.approachTheTurn(1);
    aisle.wait(0.5F);
    for (const auto& [figure, stays] : figures) EXPECT_EQ(figure.isActive(), stays) << figure.name();
}

TEST_P(Figures, MiserSpillsHisCoinsAheadOfHimAndTheySlowThePlayer) {
    const Object& miser = aisle.add(&N::avarPrefab, 4);
    ASSERT_TRUE(aisle.game.waitUntil([&] { return aisle.ahead(miser) < -3; }, 2));
    EXPECT_LE(player.DemanarVelocitat(), 5);
    EXPECT_EQ(aisle.all("monedesPrefab").size(), 1);
    aisle.wait(1.5F);
    EXPECT_GT(player.DemanarVelocitat(), 9.9F);
}

TEST_P(Figures, AbsentMindedShopperStunsEvenAHiddenPlayerButOnlyOnce) {
    aisle.hide();
    // This one stands 1.5 to the side and must let the player pass. If it stunned him, the shopper
    // at 8 would still be about 6 or more ahead, and the check for 1 would fail.
    aisle.add(&N::despistatPrefab, 2, 1.5F);
    const Object& shopper = aisle.add(&N::despistatPrefab, 8);
    ASSERT_TRUE(aisle.stunnedWithin(1));
    EXPECT_NEAR(aisle.ahead(shopper), 1, 0.3);
    aisle.wait(2);
    // Puts the player 3 short of the same shopper, on the side he runs from, so that he meets him
    // a second time.
    aisle.movePlayerTo(shopper.position().x - 3 * GetParam());
    EXPECT_FALSE(aisle.stunnedWithin(1));
}

TEST_P(Figures, EmployeeFallsOverAndHisWetFloorSpeedsThePlayerUp) {
    auto& employee = aisle.add(&N::employeeManPrefab, 4).get<EmployeeController>();
    employee.NumeroZonesFregatQueCrea(4);
    // The first wet patch lies 3.5 beyond the employee and each further one 6.3 on, so the fourth
    // is at 4 + 3.5 + 18.9 = 26.4. This is measured before the test runs another frame, while the
    // player is still where he was when the employee was added.
    EXPECT_NEAR(aisle.ahead(*aisle.all("fregatPrefab").back()), 4 + 3.5 + 3 * 6.3, 0.01);
    EXPECT_TRUE(aisle.game.waitUntil([&] { return player.DemanarVelocitat() > 16.9F; }, 2.2F));
    EXPECT_EQ(employee.figure.myAnimator->playing(), "floored");
}

TEST_P(Figures, EmployeeWomanPacesBetweenShelfAndPropAndBouncesThePlayerBack) {
    const Object& woman = aisle.add(&N::employeeWomanPrefab, 60, -1);
    aisle.add(&N::caixesX4_prefab, 60);
    // She starts at -1, so neither starting value can satisfy the checks below by itself: lowest
    // has to fall to about -2.5 and highest has to rise to about 0.
    float lowest = 0;
    float highest = -1;
    for (int frame = 0; frame < 120; ++frame, aisle.game.frame()) {
        lowest = std::min(lowest, aisle.across(woman));
        highest = std::max(highest, aisle.across(woman));
    }
    EXPECT_NEAR(lowest, -2.5, 0.25);
    EXPECT_NEAR(highest, 0, 0.25);

    aisle.add(&N::employeeWomanPrefab, 3, -1);
    // A speed below zero means that he is thrown backwards, not just slowed.
    EXPECT_TRUE(aisle.game.waitUntil([&] { return player.DemanarVelocitat() < 0; }, 0.5F));
}

TEST_P(Figures, HappyFamilyEndsTheRaceUnlessThePlayerHides) {
    aisle.hide();
    aisle.add(&N::happyPrefab, 4);
    aisle.wait(1);
    // The button has to be released first, or the player would meet the second family still
    // hidden.
    aisle.letGo();
    EXPECT_EQ(aisle.race().multiplicadorVelocitatProtagonista, 1);

    const Object& family = aisle.add(&N::happyPrefab, 4);
    aisle.wait(0.5F);
    // By now it is too late to swerve: the player must still be in the middle when the race is
    // lost, with the family more than 1.5 ahead of him.
    aisle.steer(2);
    EXPECT_TRUE(aisle.game.waitUntil([&] { return aisle.race().isWasted(); }, 2));
    EXPECT_GT(aisle.ahead(family), 1.5F);
    EXPECT_NEAR(aisle.across(player.object()), 0, 0.05);
}

TEST_P(Figures, GuardDivesOnAPlayerWhoNeitherSwervesNorHides) {
    enum class Answer { Swerve, Hide, None };
    // The answer that ends in a stun comes last, so no stun carries over into another round. Each
    // round steers back to the middle and sets a new trigger.
    for (const Answer answer : {Answer::Swerve, Answer::Hide, Answer::None}) {
        aisle.steer(0);
        aisle.add(&N::securityTrigger_prefab, 0);
        // For 5.4 seconds nothing may happen, and the guard is then about 1.75 behind the player.
        // Only at that point does the player answer.
        EXPECT_FALSE(aisle.stunnedWithin(5.4F));
        EXPECT_NEAR(aisle.ahead(*aisle.all("securityPrefab").back()), -1.75, 0.15);
        if (answer == Answer::Swerve) aisle.steer(1.5F);
        if (answer == Answer::Hide) aisle.hide();
        EXPECT_EQ(aisle.stunnedWithin(1), answer == Answer::None);
        aisle.letGo();
    }
}

TEST_P(Figures, SneezerCanBeReachedFromAcrossTheAisleAndThenDoesNotSneeze) {
    aisle.holdTurbo();
    aisle.steer(-2.5F);
    aisle.add(&N::sneethingPrefab, 18, 2.5F);
    ASSERT_TRUE(slowMotionBegins());
    aisle.wait(0.3F);
    aisle.steer(2.5F);
    // The rivals' multiplier of 0.2 is the sign that the sneezer was reached. The checks after it
    // make sure that the time scale and both multipliers return to 1 and that no stun follows.
    ASSERT_TRUE(aisle.game.waitUntil([&] { return aisle.race().multiplicadorVelocitatEnemics == 0.2F; }, 1));
    EXPECT_FALSE(aisle.stunnedWithin(5));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(aisle.race().multiplicadorVelocitatProtagonista, 1);
    EXPECT_EQ(aisle.race().multiplicadorVelocitatEnemics, 1);
}

TEST_P(Figures, SneezerCoversWhoeverPassesHimBy) {
    aisle.hide();
    aisle.add(&N::sneethingPrefab, 8, 2);
    ASSERT_TRUE(slowMotionBegins());
    EXPECT_TRUE(aisle.stunnedWithin(3));
    EXPECT_EQ(timeScale(), 1);
    ASSERT_EQ(aisle.all("mocsPrefab").size(), 1);
    // Hanging from the main camera, it moves along with the view instead of staying behind in the
    // aisle.
    EXPECT_EQ(aisle.all("mocsPrefab")[0]->parent()->tag(), tags::mainCamera);
}

TEST_P(Figures, SneezerEndsHisSlowMotionWhenThePlayerTurnsAwayFromHim) {
    // The player is 10 short of the turn and the sneezer 12 ahead, so the lane change begins
    // before he can pass him. The slow motion then has to end without a meeting.
    aisle.approachTheTurn(10);
    aisle.add(&N::sneethingPrefab, 12, 2);
    ASSERT_TRUE(slowMotionBegins());
    ASSERT_TRUE(aisle.game.waitUntil([&] { return player.DemanarSiEstaCanviantCarril(); }, 2));
    aisle.wait(0.1F);
    EXPECT_EQ(timeScale(), 1);
}

TEST(Sneezer, DoesNotRestartAPlayerWhomTheFamilyHasStopped) {
    EmptyAisle aisle;
    aisle.add(&N::happyPrefab, 6);
    const Object& sneezer = aisle.add(&N::sneethingPrefab, 7, 2);
    ASSERT_TRUE(aisle.game.waitUntil([&] { return aisle.race().multiplicadorVelocitatProtagonista == 0; }, 2));
    // Sets off the sneezer's reaction while the family holds the player's multiplier at 0. Time
    // has to run normally afterwards, but the multiplier must not be put back to 1.
    aisle.game.world().create(aisle.player().sindriaPrefab, sneezer.position());
    aisle.wait(0.2F);
    EXPECT_EQ(aisle.game.world().time.scale, 1);
    EXPECT_EQ(aisle.race().multiplicadorVelocitatProtagonista, 0);
}

TEST(Sneezer, DoesNotRestartRivalsWhomTheFinishHasStopped) {
    EmptyAisle aisle;
    const Object& sneezer = aisle.add(&N::sneethingPrefab, 4, 2);
    aisle.wait(0.1F);
    // The finish comes while the sneezer is still ahead. Passing him afterwards must leave the
    // rivals' multiplier at 0, since restoring it to 1 would set them running again.
    aisle.race().HemArribatALaMeta();
    ASSERT_TRUE(aisle.game.waitUntil([&] { return aisle.ahead(sneezer) < -2; }, 2));
    EXPECT_EQ(aisle.game.world().time.scale, 1);
    EXPECT_EQ(aisle.race().multiplicadorVelocitatEnemics, 0);
}

}  // namespace

}  // namespace trunvale
