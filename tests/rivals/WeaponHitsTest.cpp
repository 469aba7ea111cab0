/*
 * Tries three weapons on every row of one table and compares who disappears with the flags in the
 * row; a last test uses the same table to see that nobody attacks a player who is summoning. A new
 * rival therefore needs one row to be covered by the four tests. Placing, using the weapon,
 * running the frames and clearing up are shared by the fixture, and the tests add the line, the
 * time allowed and what may be left behind.
 */
#include "rivals/BothWays.h"

namespace trunvale {
namespace {

using N = NivellManager;

// Decides how a target is set out: the standing ones go in as props and the rest as runners, and
// whatever does not run from the start is put further ahead.
enum class Pace { Runs, StartsLate, Stands };

/// Which of the three weapons remove it.
struct Target {
    Prefab prefab;
    Pace pace;
    bool melon, tomatoes, slipper;
};

constexpr Target plain(Prefab prefab, Pace pace = Pace::Runs) {
    return {prefab, pace, true, true, true};
}

constexpr Target immune(Prefab prefab, Pace pace = Pace::Runs) {
    return {prefab, pace, false, false, false};
}

// The sportsman is the one row with mixed flags: melon and slipper remove him, tomatoes do not.
constexpr Target targets[] = {
    plain(&N::evilPrefab),
    plain(&N::officePrefab),
    plain(&N::kidPrefab),
    plain(&N::teenPrefab),
    plain(&N::angryPrefab),
    plain(&N::countryPrefab),
    plain(&N::frightenedPrefab),
    plain(&N::thiefPrefab),
    {&N::sportsPrefab, Pace::Runs, true, false, true},
    immune(&N::mumPrefab, Pace::StartsLate),
    immune(&N::wheelchairPrefab),
    immune(&N::robotPrefab),
    immune(&N::poquemonPrefab),
    immune(&N::goddessPrefab),
    immune(&N::cannibalPrefab),
    immune(&N::overprotectiveMumWithDaughterPrefab, Pace::StartsLate),
    immune(&N::overprotectiveSonPrefab, Pace::StartsLate),
    immune(&N::tractorPrefab),
    immune(&N::alienPrefab),
    immune(&N::bodybuilderPrefab),
    immune(&N::comercialPrefab),
    plain(&N::avarPrefab, Pace::Stands),
    plain(&N::despistatPrefab, Pace::Stands),
    plain(&N::sneethingPrefab, Pace::Stands),
    immune(&N::happyPrefab, Pace::Stands),
};

class WeaponHits : public BothWays {
protected:
    Object& setOut(const Target& target, float ahead, float across) {
        if (target.pace == Pace::Stands) return aisle.add(target.prefab, ahead, across);
        return aisle.addRunner(target.prefab, ahead, across);
    }
    /// Sets the target out where the weapon will come down on it, uses the weapon, and tells whether it is gone.
    /// Only the slippers need aiming.
    bool removes(Prefab box, const Target& target, float across, float seconds) {
        // Puts the player back in mid-aisle, so a long table does not carry the run to the wall.
        aisle.movePlayerTo(EmptyAisle::wall / 2);
        aisle.wait(0.1F);
        // A runner roughly keeps the player's pace and stays about 7 ahead. The others are closed
        // in on at once, so they start at 13 to be in reach when the weapon comes down.
        Object& rival = setOut(target, target.pace == Pace::Runs ? 7 : 13, across);
        aisle.use(box);
        // Goes frame by frame so that the slippers can follow a target that changes its line; one
        // steer at the start would aim at where it was.
        for (float time = 0; time < seconds; time += Session::frameSeconds) {
            if (box == &N::caixaSabatilles_prefab) aisle.steer(aisle.across(rival));
            aisle.game.frame();
        }
        // Has to be read before the clearing up below, which would make every target look removed.
        const bool removed = !rival.isActive();
        // Out of the way of the next, in the ranking too.
        rival.setActive(false);
        return removed;
    }
    std::string nameOf(const Target& target) { return (aisle.builder().*target.prefab).name; }
};
RUN_BOTH_WAYS(WeaponHits);

TEST_P(WeaponHits, TheMelonBurstsOnEveryoneAndLeavesNoSmoke) {
    for (const Target& target : targets) {
        EXPECT_EQ(removes(&N::caixaSindria_prefab, target, 1.5F, 1.3F), target.melon) << nameOf(target);
        // Looked for after every target, hit or not, so a melon that meets an immune rival must be
        // gone in time as well.
        EXPECT_TRUE(aisle.all("sindriaPrefab").empty()) << nameOf(target);
        EXPECT_TRUE(aisle.all("fumPrefab").empty()) << nameOf(target);
    }
}

// Thrown at a target on -2.4, far from the middle line. The flag is compared with a count: true
// stands for exactly one puff of smoke, false for none.
TEST_P(WeaponHits, TomatoesClearTheWholeWidthOfTheAisle) {
    for (const Target& target : targets) {
        EXPECT_EQ(removes(&N::caixaTomates_prefab, target, -2.4F, 1), target.tomatoes) << nameOf(target);
        EXPECT_EQ(aisle.all("fumPrefab").size(), target.tomatoes) << nameOf(target);
        // Lets this target's smoke clear, since the next count takes in the whole world.
        aisle.wait(3);
    }
}

TEST_P(WeaponHits, SlippersHitWhoeverIsAhead) {
    for (const Target& target : targets) {
        EXPECT_EQ(removes(&N::caixaSabatilles_prefab, target, 0, 1.2F), target.slipper) << nameOf(target);
        EXPECT_EQ(aisle.all("fumPrefab").size(), target.slipper) << nameOf(target);
        aisle.wait(5);
    }
}

// The weapon is used before the rival appears close ahead, so the summoning has already begun when
// they meet.
TEST_P(WeaponHits, NobodyAttacksAPlayerWhoIsSummoning) {
    for (const Target& target : targets) {
        aisle.movePlayerTo(EmptyAisle::wall / 2);
        aisle.use(&N::caixaSabatilles_prefab);
        Object& rival = setOut(target, 1.4F, 0);
        const auto attacked = [&] {
            return player.DemanarSiEstaStunnejat() || player.DemanarSiTeThiefCarregat() ||
                   player.DemanarSiTeOfficemanCarregat() || aisle.race().isWasted();
        };
        EXPECT_FALSE(aisle.game.waitUntil(attacked, 3.5F)) << nameOf(target);
        rival.setActive(false);
        // The next case has to begin with a player who is free to summon again; if this one does
        // not end, the test stops here.
        ASSERT_TRUE(aisle.game.waitUntil([&] { return !player.DemanarSiEstaInvocant(); }, 10));
    }
}

}  // namespace

}  // namespace trunvale
