// Holds every aisle of the game, seen from above, to the rules in docs/levels.md.

#include <gtest/gtest.h>

#include <bitset>

#include "driver/Session.h"
#include "level/NivellManager.h"
#include "platform/physics/Volume.h"
#include "run/GuidePages.h"
#include "run/ObstacleController.h"

namespace trunvale {
namespace {

struct Footprint {
    float x0, x1, z0, z1;
    /// None for a prop.
    std::optional<FixedKind> kind = {};

    Footprint movedBy(float x, float z) const { return {x0 + x, x1 + x, z0 + z, z1 + z, kind}; }
    // The free distance along x, the same whichever of the two asks. The larger difference is the
    // gap: 10 to 12 against 15 to 18 gives max(-8, 3) = 3. If they share some x, the result is
    // negative.
    float gapAlong(const Footprint& other) const { return std::max(x0 - other.x1, other.x0 - x1); }
    // Strict comparisons let two things touch: a common edge, in x or in z, is no overlap.
    bool overlaps(const Footprint& other) const { return gapAlong(other) < 0 && z0 < other.z1 && other.z0 < z1; }
    bool isObstacle() const {
        return !kind || kind == FixedKind::Despistat || kind == FixedKind::Avar || kind == FixedKind::Happy;
    }
    bool isWorthTouching() const {
        return kind == FixedKind::Sneezing || kind == FixedKind::Sindria || kind == FixedKind::Tomates ||
               kind == FixedKind::Sabatilles;
    }
};

/// Adds the obstacles of a prop: one as a rule, and two for the boxes on both sides.
void measureObstacles(const Object& prop, std::vector<Footprint>& found) {
    if (const auto* obstacle = prop.tryGet<ObstacleController>()) {
        found.push_back({0, obstacle->DemanarLlargadaObjecte(), obstacle->DemanarPuntMesBaixObjecte(),
                         obstacle->DemanarPuntMesAltObjecte()});
    }
    for (const auto& part : prop.children()) measureObstacles(*part, found);
}

/// The room that things take, measured on the race's own templates.
class Sizes {
public:
    // One race is started just to get a NivellManager with its templates filled in. The origin is
    // used for measuring, so that of() can turn the result into a place by adding the spawn's x
    // and z.
    Sizes() {
        Session game;
        game.race(1, 1);
        const auto& builder = game.world().find<NivellManager>();
        for (std::size_t i = 0; i < props_.size(); ++i) {
            measureObstacles(game.world().create(builder.templateOf(static_cast<Prop>(i)), Vec3{0}), props_[i]);
            // A prop without a footprint would drop out of the plans unseen, and the tests below
            // would pass without having looked at it.
            EXPECT_FALSE(props_[i].empty()) << propNames[i];
        }
        for (std::size_t i = 0; i < fixed_.size(); ++i) {
            const auto kind = static_cast<FixedKind>(i);
            const Box body = game.world().create(builder.templateOf(kind), Vec3{0}).get<Volume>().bounds();
            fixed_[i] = {body.min.x, body.max.x, body.min.z, body.max.z, kind};
        }
    }

    std::vector<Footprint> of(const PropPlacement& at) const {
        std::vector<Footprint> parts = props_.at(static_cast<std::size_t>(at.prop));
        for (Footprint& part : parts) part = part.movedBy(at.x, at.z);
        return parts;
    }

    // Where a thing moves or spreads, its room is more than its body. The man's wet floor starts
    // at his own x and reaches towards +x in odd aisles and -x in even ones: with 2 patches it is
    // 0.35 + 12.6 = 12.95 long. The woman's z range is fixed and ignores at.z.
    Footprint of(const FixedSpawn& at) const {
        Footprint room = fixed_.at(static_cast<std::size_t>(at.kind)).movedBy(at.x, at.z);
        if (at.kind == FixedKind::EmployeeWoman) return {room.x0, room.x1, -2.8F, 3.1F, at.kind};  // she walks across
        if (at.kind != FixedKind::EmployeeMan) return room;
        const float wetFloor = 0.35F + 6.3F * static_cast<float>(at.wetPatches);
        const bool runsRight = at.aisle % 2 != 0;
        return {runsRight ? room.x0 : at.x - wetFloor, runsRight ? at.x + wetFloor : room.x1, at.z - 0.8F, at.z + 0.8F,
                at.kind};
    }

private:
    std::array<std::vector<Footprint>, propNames.size()> props_;
    std::array<Footprint, fixedKindNames.size()> fixed_{};
};

struct Aisle {
    std::string name;
    int length = 0;
    std::vector<Footprint> things;
};

Aisle plan(const LevelRecord& level, int number, const RowCatalogue& catalogue, const Sizes& sizes) {
    Aisle aisle;
    aisle.length = static_cast<int>(level.wall);
    // Aisles count from 1 and rows from 0. An aisle past the end of the list asks the catalogue
    // for row -1.
    const int row = number <= static_cast<int>(level.rows.size()) ? level.rows[number - 1] : -1;
    for (const PropPlacement& placement : catalogue.row(row)) {
        if (!hasRoomForProp(number, placement.x, level.aisles, level.wall)) continue;
        for (const Footprint& part : sizes.of(placement)) aisle.things.push_back(part);
    }
    for (const FixedSpawn& spawn : level.fixed) {
        if (spawn.aisle == number && spawn.kind != FixedKind::Security) aisle.things.push_back(sizes.of(spawn));
    }
    return aisle;
}

// Sizes is built once for all levels, since its constructor starts a race. Levels are asked for by
// rising number until findLevel returns null, so a gap in the numbering would end the chapter
// there.
std::vector<Aisle> everyAisle() {
    Assets& assets = threadAssets();
    const Sizes sizes;
    std::vector<Aisle> aisles;
    for (int chapter = 1; chapter <= Chapter::count; ++chapter) {
        for (int number = 1; const LevelRecord* level = Chapter::find(assets, chapter)->findLevel(number); ++number) {
            for (int aisle = 1; aisle <= level->aisles; ++aisle) {
                aisles.push_back(plan(*level, aisle, assets.get<RowCatalogue>(), sizes));
                aisles.back().name =
                    std::to_string(chapter) + "-" + std::to_string(number) + " aisle " + std::to_string(aisle);
            }
        }
    }
    return aisles;
}

/// Places for the player's centre at one x: a bit for each 0.1 of z from -2.8 to 2.8.
using Places = std::bitset<57>;

// Bit i stands for z = i / 10 - 2.8, so bit 0 is -2.8, bit 28 is 0 and bit 56 is 2.8. Both limits
// are exclusive.
Places placesBetween(float z0, float z1) {
    Places places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float z = static_cast<float>(i) / 10 - 2.8F;
        places[i] = z0 < z && z < z1;
    }
    return places;
}

/// Narrows each unit of x to what can be reached from the one before, steering 0.5 across: 7 a second at turbo speed.
void keepReachable(std::vector<Places>& way) {
    for (std::size_t x = 1; x < way.size(); ++x) {
        Places reached = way[x - 1] & way[x];
        // Five passes of one tenth make the 0.5. Masking in every pass keeps the player from
        // jumping a blocked place: from bit 28 with all free it reaches 23 to 33, but with bit 30
        // blocked it stops at 29.
        for (int tenth = 0; tenth < 5; ++tenth) reached = (reached | reached << 1 | reached >> 1) & way[x];
        way[x] = reached;
    }
}

/// For each unit of x, the places that lie on some clean run from one end of the aisle to the other.
std::vector<Places> wayThrough(const Aisle& aisle) {
    constexpr float ahead = 0.623F, above = 0.642F, below = 0.096F, slack = 0.24F;
    std::vector<Places> way(aisle.length + 1, Places().set());
    for (const Footprint& thing : aisle.things) {
        if (!thing.isObstacle()) continue;
        // The obstacle is widened by the margins so that the player can be treated as a point. A
        // box from z 0 to 1.9 blocks -0.882 to 2.236, which leaves the places up to -0.9 and from
        // 2.3 on.
        const Places blocked = placesBetween(thing.z0 - above - slack, thing.z1 + below + slack);
        // The casts cut off fractions, and the + 1 covers what is lost at the far end: a box from
        // x 20 to 22 blocks columns 19 to 23. A thing that reaches beyond the aisle makes at()
        // throw, which fails the test.
        for (int x = static_cast<int>(thing.x0 - ahead); x <= static_cast<int>(thing.x1 + ahead) + 1; ++x) {
            way.at(x) &= ~blocked;
        }
    }
    // The first pass keeps what can be reached from the start. Reversed, the second drops what
    // cannot reach the end, and the second reversal restores the order. If one column is shut, the
    // emptiness spreads to all of them, so a caller can tell from the first column alone.
    for (int direction = 0; direction < 2; ++direction) {
        keepReachable(way);
        std::reverse(way.begin(), way.end());
    }
    return way;
}

TEST(LevelDesign, NothingOverlapsAndNoPropCrowdsTheHappyFamily) {
    for (const Aisle& aisle : everyAisle()) {
        for (const Footprint& thing : aisle.things) {
            for (const Footprint& other : aisle.things) {
                if (&thing == &other) continue;
                // The loops visit both orders of a pair, so a prop is held 5 away on either side
                // of the family. A negative gap counts as crowding too.
                const bool crowdsFamily = thing.kind == FixedKind::Happy && !other.kind && thing.gapAlong(other) < 5;
                EXPECT_FALSE(thing.overlaps(other) || crowdsFamily) << aisle.name << " at x " << thing.x0;
            }
        }
    }
}

TEST(LevelDesign, EveryAisleHasAWayThroughThatPassesItsBoxesAndSneezers) {
    for (const Aisle& aisle : everyAisle()) {
        const std::vector<Places> way = wayThrough(aisle);
        EXPECT_TRUE(way.front().any()) << aisle.name;
        for (const Footprint& thing : aisle.things) {
            if (!thing.isWorthTouching()) continue;
            // The player's centre touches within this range: a box from z 0 to 1 gives -0.3 to
            // 0.8. Some place in it must also lie on a clean run, or the touch would cost a crash.
            const Places touching = placesBetween(thing.z0 - 0.3F, thing.z1 - 0.2F);
            EXPECT_TRUE((way.at(static_cast<int>(thing.x1)) & touching).any()) << aisle.name << " at x " << thing.x0;
        }
    }
}

// A key without its pages would stop the clock behind a panel that nothing closes.
TEST(LevelDesign, EveryExplanationOpensPagesThatLeadToOneThatCloses) {
    using Buttons = GuidePages::Page::Buttons;
    Assets& assets = threadAssets();
    const auto& pages = assets.get<GuidePages>().pages;
    int explanations = 0;
    for (int chapter = 1; chapter <= Chapter::count; ++chapter) {
        for (int number = 1; const LevelRecord* level = Chapter::find(assets, chapter)->findLevel(number); ++number) {
            for (const ExplanationTrigger& trigger : level->explanations) {
                SCOPED_TRACE(std::to_string(chapter) + "-" + std::to_string(number) + " " + trigger.key);
                ++explanations;
                auto page = pages.find(trigger.key);
                ASSERT_NE(page, pages.end());
                EXPECT_NE(page->second.buttons, Buttons::Untouched) << "it would show whatever buttons were last";
                for (std::size_t turned = 0; page->second.buttons != Buttons::Closing; ++turned) {
                    // Turning as many times as there are pages means that one came up twice.
                    // Without this limit a circle would keep the loop running for ever.
                    ASSERT_LT(turned, pages.size()) << "the pages go round in a circle";
                    page = pages.find(page->second.next);
                    ASSERT_NE(page, pages.end());
                }
            }
        }
    }
    // The loops would also pass if they found nothing to check, so the total is fixed. It has to
    // change with the level data.
    EXPECT_EQ(explanations, 42);
}

}  // namespace
}  // namespace trunvale
