/*
 * Plays out the meeting of the player with one kind of rival at a time and checks what it does to
 * them, how long that lasts and what is left in the aisle. Most steps wait for a condition with a
 * time limit, and the time they use up counts towards the next step: a negative check followed by
 * a positive one brackets the moment of an effect. Tests that loop over several rivals keep the
 * same aisle, so they clear away the last rival, or let its effect run out, before the next case.
 */
#include "rivals/BothWays.h"
#include "rivals/runners/AngryHungryWomanController.h"
#include "rivals/runners/EvilOldLadyController.h"
#include "rivals/runners/OfficemanController.h"
#include "rivals/runners/OverprotectiveMumController.h"
#include "rivals/runners/Sportsman2Controller.h"
#include "rivals/runners/TeenagerController.h"
#include "rivals/runners/ThiefController.h"

namespace trunvale {
namespace {

using N = NivellManager;

class Runners : public BothWays {
protected:
    // The controller is looked up on the rival itself at every poll. The result is false when the
    // time runs out before the state is seen.
    template <class Controller, class State>
    bool reaches(const Object& rival, State state, float seconds) {
        return aisle.game.waitUntil([&] { return rival.get<Controller>().state() == state; }, seconds);
    }
    bool appears(std::string_view templateName, float seconds) {
        return aisle.game.waitUntil([&] { return !aisle.all(templateName).empty(); }, seconds);
    }
    bool isBlurred() { return player.instruments.frightened_vistaBorrosa->isActive(); }

    /// Swings a thumb up and down three times a second, and gives the time that it took to shed the thief.
    float shakeOffThief() {
        float time = 0;
        // Three full swings a second put the first peak at 1/12 s, where the sine is 1. Time grows
        // by one frame's length per frame, so it is game time, and the cap of ten seconds ends the
        // loop if he is not shed, leaving the caller's comparison to fail.
        for (; player.DemanarSiTeThiefCarregat() && time < 10; time += Session::frameSeconds) {
            aisle.steer(std::sin(time * 3 * 2 * pi));
            aisle.game.frame();
        }
        return time;
    }
};
RUN_BOTH_WAYS(Runners);

using Lady = EvilOldLadyController;

// The two limits add up: the stun has to fall between 0.7 and 2.7 s after she is set out.
TEST_P(Runners, OldLadyWarnsAndThenStingsWithHerSpin) {
    aisle.addRunner(&N::evilPrefab, -1.5F, 1.5F);
    EXPECT_FALSE(aisle.stunnedWithin(0.7F));
    EXPECT_TRUE(aisle.stunnedWithin(2));
}

TEST_P(Runners, OldLadysSpinOnlyKnocksAHiddenCartAside) {
    aisle.hide();
    aisle.addRunner(&N::wheelchairPrefab, -1.5F, 1.5F);
    // Takes the absolute value because the cart may be pushed to either side.
    EXPECT_TRUE(aisle.game.waitUntil([&] { return std::abs(aisle.across(player.object())) > 0.2F; }, 2.7F));
    EXPECT_FALSE(aisle.stunnedWithin(2));
    EXPECT_FALSE(aisle.all("fumPrefab").empty());
}

// Column rammedFrom is added to her line: -0.3 squashes her above, 0.45 below. The counts run on
// through the cases, so the third still expects the one above left by the second, next to its own
// below. The wheelchair leaves neither.
TEST_P(Runners, DizzyOldLadyIsSquashedOnTheSideAwayFromThePlayerUnlessEvolved) {
    const struct {
        Prefab prefab;
        float rammedFrom;
        std::size_t above, below;
    } cases[] = {{&N::wheelchairPrefab, -0.3F, 0, 0}, {&N::evilPrefab, -0.3F, 1, 0}, {&N::evilPrefab, 0.45F, 1, 1}};
    for (const auto& c : cases) {
        // Releases the turbo held in the case before, so that the next lady is not met at full
        // speed.
        aisle.letGo();
        aisle.wait(1);
        Object& lady = aisle.addRunner(c.prefab, 2);
        ASSERT_TRUE(reaches<Lady>(lady, Lady::estatOldLadyEnum::STUNNED, 3));
        aisle.wait(0.3F);
        aisle.steer(aisle.across(lady) + c.rammedFrom);
        aisle.holdTurbo();
        ASSERT_TRUE(aisle.game.waitUntil([&] { return !lady.isActive(); }, 2.7F));
        EXPECT_EQ(aisle.all("evilOldLady_aplastadaAmuntPrefab").size(), c.above);
        EXPECT_EQ(aisle.all("evilOldLady_aplastadaAvallPrefab").size(), c.below);
    }
}

TEST_P(Runners, HarmlessOldLadyNeverTurnsDevil) {
    Object& lady = aisle.game.world().create(aisle.builder().evilPrefab, aisle.position() + Vec3{-1, 0, 1});
    // Switched off before the game runs another frame, so she has had no chance to turn
    // beforehand.
    lady.get<Lady>().esUnEnemicQueAtaca = false;
    EXPECT_FALSE(reaches<Lady>(lady, Lady::estatOldLadyEnum::MODODIABLO, 2));
}

// The checks at 1.9 and 2.1 s after he takes hold enclose the two seconds. The steering is judged
// on the way: aimed at -2, the player must still be short of -0.7 after 0.3 s.
TEST_P(Runners, OfficeManClingsForTwoSecondsAndMakesTheSteeringHeavy) {
    aisle.holdTurbo();
    aisle.addRunner(&N::officePrefab, 4, 2);
    ASSERT_TRUE(aisle.game.waitUntil([&] { return player.DemanarSiTeOfficemanCarregat(); }, 3));
    aisle.steer(-2);
    aisle.wait(0.3F);
    EXPECT_GT(aisle.across(player.object()), -0.7F);
    aisle.wait(1.6F);
    EXPECT_TRUE(player.DemanarSiTeOfficemanCarregat());
    aisle.wait(0.2F);
    EXPECT_FALSE(player.DemanarSiTeOfficemanCarregat());
}

// The second of turbo beforehand builds up the speed for running him over. He goes first and does
// not cling, so the robot finds the player free; whoever clings stays active, and whoever is run
// over does not.
TEST_P(Runners, OfficeManCanBeRunOverFirstButNotTheRobot) {
    aisle.holdTurbo();
    aisle.wait(1);
    for (const Prefab prefab : {&N::officePrefab, &N::robotPrefab}) {
        Object& rival = aisle.addRunner(prefab, 4);
        const bool clung = aisle.game.waitUntil([&] { return player.DemanarSiTeOfficemanCarregat(); }, 2);
        EXPECT_EQ(clung, prefab == &N::robotPrefab);
        EXPECT_EQ(rival.isActive(), clung);
    }
}

// He has hold within 0.2 s, and 1.4 s later he must be gone. That is at most 1.6 s, too soon for
// his usual two seconds to explain it.
TEST(OfficeMan, LetsGoAtTheEndOfTheAisleOrWhenHit) {
    for (const bool byWeapon : {false, true}) {
        EmptyAisle aisle;
        aisle.approachTheTurn(14);
        Object& rival = aisle.addRunner(&N::officePrefab, 0, 2);
        aisle.wait(0.2F);
        ASSERT_TRUE(aisle.player().DemanarSiTeOfficemanCarregat());
        if (byWeapon) {
            aisle.addRunner(&N::tractorPrefab, 5);
            aisle.use(&N::caixaSindria_prefab);
        }
        aisle.wait(1.4F);
        EXPECT_FALSE(aisle.player().DemanarSiTeOfficemanCarregat());
        // At the turn he merely lets go and stays in the aisle, whereas the weapon takes him out
        // of it.
        EXPECT_EQ(rival.isActive(), !byWeapon);
    }
}

// The blast has to come between 1.2 and 1.5 s after the phone breaks, with the kid ahead of the
// player just before it. His explosion is then gone 1.1 s later.
TEST_P(Runners, KidDropsHisPhoneAndBurnsThePlayer) {
    Object& kid = aisle.addRunner(&N::kidPrefab, 3);
    ASSERT_TRUE(aisle.ram(
        kid, [&] { return !aisle.all("mobilTrencatPrefab").empty(); }, 4));
    EXPECT_FALSE(aisle.stunnedWithin(1.2F));
    EXPECT_GT(aisle.ahead(kid), 0);
    EXPECT_TRUE(aisle.stunnedWithin(0.3F));
    EXPECT_FALSE(kid.isActive());
    EXPECT_EQ(aisle.all("explosioPrefab").size(), 1);
    aisle.wait(1.1F);
    EXPECT_TRUE(aisle.all("explosioPrefab").empty());
}

TEST_P(Runners, HidingAnswersTheEvolvedKidsBlastButHisFlamesCatchWhoeverComesOut) {
    Object& kid = aisle.addRunner(&N::poquemonPrefab, 3);
    ASSERT_TRUE(aisle.ram(
        kid, [&] { return !aisle.all("mobilTrencatPrefab").empty(); }, 4));
    aisle.letGo();
    // One frame with nothing held separates the end of the ramming from the start of the hiding.
    aisle.game.frame();
    aisle.hide();
    ASSERT_TRUE(appears("explosioPrefab", 2));
    // Spends two seconds in hiding after the blast; the flames must outlast them to catch the
    // player who comes out, and be gone 2.1 s after that catch.
    EXPECT_FALSE(aisle.stunnedWithin(2));
    aisle.letGo();
    EXPECT_TRUE(aisle.stunnedWithin(0.5F));
    aisle.wait(2.1F);
    EXPECT_FALSE(kid.isActive());
    EXPECT_TRUE(aisle.all("llamaradaPrefab").empty());
}

using Teen = TeenagerController;

// The player must still be slowed 1.8 s after being caught and back above 9.9 after 3.3 s, when
// the teenager has calmed down as well. Both prefabs have to behave alike.
TEST_P(Runners, OffendedTeenagerRunsThePlayerDownAndHoldsThemBack) {
    for (const Prefab prefab : {&N::teenPrefab, &N::goddessPrefab}) {
        Object& teen = aisle.addRunner(prefab, 1.3F);
        ASSERT_TRUE(reaches<Teen>(teen, Teen::estatTeenagerEnum::ENFADADA, 0.5F));
        ASSERT_TRUE(aisle.game.waitUntil([&] { return player.DemanarVelocitat() <= 5; }, 3.5F));
        aisle.wait(1.8F);
        EXPECT_LE(player.DemanarVelocitat(), 5);
        aisle.wait(1.5F);
        EXPECT_GT(player.DemanarVelocitat(), 9.9F);
        EXPECT_EQ(teen.get<Teen>().state(), Teen::estatTeenagerEnum::NORMAL);
        teen.setActive(false);
    }
}

TEST_P(Runners, TeenagerTakesNoOffenceAtAHiddenPlayer) {
    // Hides before she is set out, so she does not see the player in the open for even a frame.
    aisle.hide();
    EXPECT_FALSE(reaches<Teen>(aisle.addRunner(&N::teenPrefab, 1.3F), Teen::estatTeenagerEnum::ENFADADA, 1.5F));
}

using Hungry = AngryHungryWomanController;

TEST_P(Runners, HungryWomanFlattensEvenAHiddenPlayerAndStaysDown) {
    aisle.hide();
    Object& woman = aisle.addRunner(&N::angryPrefab, 1.4F, 2);
    EXPECT_FALSE(aisle.stunnedWithin(2.4F));
    EXPECT_TRUE(aisle.stunnedWithin(0.3F));
    aisle.wait(0.2F);
    const Vec3 landed = woman.position();
    EXPECT_NEAR(aisle.across(woman), 0, 0.05);
    aisle.wait(3);
    EXPECT_EQ(woman.position(), landed);
}

// The player leaves the middle line to dodge her leap, and the spear then comes for the new line.
// Going back to 0 dodges it, staying on -1.5 does not. The case that dodges both runs first, so
// the other does not begin with a player who has just been hit.
TEST_P(Runners, CannibalAndHerSpearEachHitUnlessDodged) {
    constexpr float reaction = 0.45F;
    for (const bool dodgesSpear : {true, false}) {
        aisle.steer(0);
        Object& woman = aisle.addRunner(&N::cannibalPrefab, 1.4F, 2);
        ASSERT_TRUE(reaches<Hungry>(woman, Hungry::estatAngryEnum::SALTANT_AVALL, 2.5F));
        aisle.wait(reaction);
        aisle.steer(-1.5F);
        ASSERT_TRUE(reaches<Hungry>(woman, Hungry::estatAngryEnum::TERRA, 0.5F));
        // Serves as the waiting time before the second dodge too, so the player reacts to the
        // spear as late as to the leap.
        EXPECT_FALSE(aisle.stunnedWithin(reaction));
        if (dodgesSpear) aisle.steer(0);
        EXPECT_EQ(aisle.stunnedWithin(1), !dodgesSpear);
    }
}

using Mum = OverprotectiveMumController;

// The three cases change one thing at a time: standing off her line, on it but hidden, and on it
// in the open, where alone the player is stunned.
TEST_P(Runners, MumWindsUpAndChargesDownHerLineAtWhoeverIsOnItAndNotHidden) {
    const struct {
        Prefab prefab;
        float across;
        bool hides, stunned;
    } cases[] = {{&N::overprotectiveSonPrefab, 1.5F, false, false},
                 {&N::overprotectiveMumWithDaughterPrefab, 0, true, false},
                 {&N::mumPrefab, 0, false, true}};
    for (const auto& c : cases) {
        // Back to mid-aisle for every case, since the charge and the waits use up a good deal of
        // the way.
        aisle.movePlayerTo(EmptyAisle::wall / 2);
        Object& rival = aisle.addRunner(c.prefab, 20, c.across);
        const Mum& mum = rival.get<Mum>();
        if (c.hides) aisle.hide();
        EXPECT_TRUE(aisle.game.waitUntil([&] { return mum.runner.myAnimator->playing() == "windUp"; }, 3));
        EXPECT_FALSE(player.DemanarSiEstaStunnejat());
        ASSERT_TRUE(reaches<Mum>(rival, Mum::estatMumEnum::CORRENT, 1.1F));
        // Takes a point 100 along the line's own x axis into the world. It must have a greater x
        // than hers when the direction is positive and a smaller one when it is negative, which a
        // line left unmirrored would fail.
        EXPECT_GT((mum.liniaTerraAvis->toWorld({100, 0, 0}).x - rival.position().x) * GetParam(), 0);
        EXPECT_TRUE(mum.liniaTerraAvis->isActive());
        EXPECT_EQ(aisle.stunnedWithin(5), c.stunned);
        ASSERT_TRUE(reaches<Mum>(rival, Mum::estatMumEnum::PARADA, 5.5F));
        EXPECT_FALSE(mum.liniaTerraAvis->isActive());
        rival.setActive(false);
        aisle.letGo();
    }
}

// The tractor keeps to 1.5, beside the player, and the country man to the player's own line. Fruit
// is counted for the tractor alone, where nobody has run over it. The five seconds at the end
// clear the aisle of it before the next count.
TEST_P(Runners, CountryMansFruitSlowsOnlyWhoeverRunsOverIt) {
    for (const Prefab prefab : {&N::tractorPrefab, &N::countryPrefab}) {
        const bool inLine = prefab == &N::countryPrefab;
        Object& farmer = aisle.addRunner(prefab, 6, inLine ? 0 : 1.5F);
        EXPECT_EQ(aisle.game.waitUntil([&] { return player.DemanarVelocitat() <= 5; }, 4), inLine);
        if (!inLine) {
            EXPECT_EQ(aisle.all("fruitesPrefab").size(), 2);
        }
        farmer.setActive(false);
        aisle.wait(5);
        EXPECT_TRUE(aisle.all("fruitesPrefab").empty());
    }
}

// The player in the open comes first, because hiding is not let go within the loop.
TEST_P(Runners, FrightenedShoppersSprayBlursAPlayerBehindHimUnlessHidden) {
    for (const bool hides : {false, true}) {
        if (hides) aisle.hide();
        Object& shopper = aisle.addRunner(&N::frightenedPrefab, 5.5F);
        EXPECT_EQ(aisle.game.waitUntil([&] { return isBlurred(); }, 2), !hides);
        shopper.setActive(false);
        // Lets the blur fade, or the hidden player would seem to have been sprayed by the second
        // shopper.
        aisle.wait(2.1F);
    }
}

// After 2.2 s for the touch, one second of movement tells them apart: 0 for the frozen shopper, 8
// for the alien. The sign of x depends on the direction, hence the absolute value.
TEST_P(Runners, FrightenedShopperFreezesWhenTouchedButTheAlienRunsOn) {
    for (const Prefab prefab : {&N::frightenedPrefab, &N::alienPrefab}) {
        Object& rival = aisle.addRunner(prefab, 1);
        aisle.wait(2.2F);
        const float x = rival.position().x;
        aisle.wait(1);
        EXPECT_NEAR(std::abs(rival.position().x - x), prefab == &N::alienPrefab ? 8 : 0, 0.2);
    }
}

using Sportsman = Sportsman2Controller;

TEST_P(Runners, SportsmanStrikesFromAcrossTheAisleBeforeHeCanBeKnockedDown) {
    for (const Prefab prefab : {&N::sportsPrefab, &N::bodybuilderPrefab}) {
        // Starts 200 units before the middle, whichever way the player runs, to leave room for up
        // to twenty seconds of turbo.
        aisle.movePlayerTo(EmptyAisle::wall / 2 - 200 * GetParam());
        Object& rival = aisle.addRunner(prefab, 3, 2.4F);
        aisle.holdTurbo();
        int strikes = 0;
        bool stunned = false;
        const auto knockedDown = [&] {
            // Counts beginnings of a stun and not frames of it: off, on, on, off, on makes two.
            // The last value has to be stored after the count, or no beginning would be seen.
            strikes += player.DemanarSiEstaStunnejat() && !stunned;
            stunned = player.DemanarSiEstaStunnejat();
            return rival.get<Sportsman>().state() == Sportsman::estatSportsmanEnum::MORT;
        };
        EXPECT_TRUE(aisle.game.waitUntil(knockedDown, 20));
        EXPECT_EQ(strikes, prefab == &N::bodybuilderPrefab ? 2 : 1);
    }
}

using Thief = ThiefController;

// He must board between 0.8 and 1.1 s. After being shaken off he stays where he fell, so a second
// later the player is about 10 units further on.
TEST_P(Runners, ThiefRidesUntilAThumbShakesHimOff) {
    const struct {
        Prefab prefab;
        float seconds;
    } cases[] = {{&N::thiefPrefab, 1.3F}, {&N::comercialPrefab, 4.1F}};
    for (const auto& c : cases) {
        Object& thief = aisle.addRunner(c.prefab, 1, 2);
        aisle.wait(0.8F);
        EXPECT_FALSE(player.DemanarSiTeThiefCarregat());
        ASSERT_TRUE(appears("blurMovimentRapidPrefab", 0.3F));
        EXPECT_NEAR(shakeOffThief(), c.seconds, 0.3);
        aisle.wait(1);
        EXPECT_EQ(thief.get<Thief>().state(), Thief::estatThiefEnum::CAIGUDA);
        EXPECT_NEAR(aisle.ahead(thief), -10, 0.7);
        EXPECT_TRUE(aisle.all("blurMovimentRapidPrefab").empty());
    }
}

// The salesman outlasts the melon that removes the first thief, and he must still be in his normal
// state, kept off by the alert. The third thief shows that the alert went with its owner: he can
// board within a second.
TEST(Thief, HisAlertKeepsOtherThievesOffAndGoesWithHim) {
    EmptyAisle aisle;
    Object& first = aisle.addRunner(&N::thiefPrefab, 1, 2);
    aisle.wait(0.1F);
    Object& second = aisle.addRunner(&N::comercialPrefab, -1, -2);
    aisle.wait(0.1F);
    aisle.use(&N::caixaSindria_prefab);
    aisle.wait(1.5F);
    ASSERT_FALSE(first.isActive());
    EXPECT_EQ(second.get<Thief>().state(), Thief::estatThiefEnum::NORMAL);

    aisle.addRunner(&N::thiefPrefab, 1, 2);
    aisle.wait(1);
    EXPECT_TRUE(aisle.player().DemanarSiTeThiefCarregat());
}

}  // namespace

}  // namespace trunvale
