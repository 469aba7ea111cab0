// Holds every aisle of the game, seen from above, to the rules in docs/levels.md.

#include <gtest/gtest.h>

#include <bitset>

#include "layouts/Chapter.h"
#include "layouts/RowCatalogue.h"
#include "platform/files/Assets.h"
#include "platform/files/Files.h"

namespace trunvale {
namespace {

struct Footprint {
    float x0, x1, z0, z1;
    /// None for a prop.
    std::optional<FixedKind> kind = {};

    float gapAlong(const Footprint& other) const { return std::max(x0 - other.x1, other.x0 - x1); }
    bool overlaps(const Footprint& other) const { return gapAlong(other) < 0 && z0 < other.z1 && other.z0 < z1; }
    bool isObstacle() const {
        return !kind || kind == FixedKind::Despistat || kind == FixedKind::Avar || kind == FixedKind::Happy;
    }
    bool isWorthTouching() const {
        return kind == FixedKind::Sneezing || kind == FixedKind::Sindria || kind == FixedKind::Tomates ||
               kind == FixedKind::Sabatilles;
    }
};

/// The most room that a prop may take.
std::vector<Footprint> footprints(const Placement& at) {
    const auto body = [&](float length, float z0, float z1) {
        return Footprint{at.x, at.x + length, at.z + z0, at.z + z1};
    };
    switch (at.prop) {
        case Prop::CaixaX1: return {body(1, 0, 0.9F)};
        case Prop::CaixesDaltBaix: return {body(2, -3.4F, -1.5F), body(2, 1.5F, 3.4F)};
        case Prop::CaixesX4: return {body(2, 0, 1.9F)};
        case Prop::CaixesX6: return {body(2, 0, 3)};
        case Prop::Congelador: return {body(3, 0, 1.6F)};
        case Prop::EstanteriaFruites: return {body(3, 0, 1.2F)};
        case Prop::NeveraArrodonida: return {body(2, 0, 1.4F)};
        case Prop::Safates1: return {body(1, 0, 0.85F)};
        case Prop::Safates2: return {body(1, 0, 1.7F)};
        case Prop::Safates3: return {body(1, 0, 2.5F)};
        case Prop::Safates4: return {body(1, 0, 3.35F)};
        case Prop::Safates5: return {body(1, 0, 4.2F)};
        case Prop::Safates5BaixD:
        case Prop::Safates5BaixE: return {body(2, -3.42F, 0.78F)};
        case Prop::Safates5BaixED: return {body(3, -3.42F, 0.78F)};
        case Prop::Safates5DaltD:
        case Prop::Safates5DaltE: return {body(2, -0.9F, 3.4F)};
        case Prop::Safates5DaltED: return {body(3, -0.9F, 3.4F)};
    }
    return {};
}

Footprint footprint(const FixedSpawn& at) {
    const auto around = [&](float x0, float x1, float z0, float z1) {
        return Footprint{at.x + x0, at.x + x1, at.z + z0, at.z + z1, at.kind};
    };
    const float wetFloor = 0.35F + 6.3F * static_cast<float>(at.wetPatches);
    switch (at.kind) {
        case FixedKind::Happy: return around(-1.5F, 1.5F, -0.5F, 0.9F);
        case FixedKind::EmployeeWoman: return around(-0.7F, 0.7F, -2.8F - at.z, 3.1F - at.z);  // she walks across
        case FixedKind::EmployeeMan:
            return at.aisle % 2 != 0 ? around(-0.7F, wetFloor, -0.8F, 0.8F) : around(-wetFloor, 0.7F, -0.8F, 0.8F);
        case FixedKind::Sindria:
        case FixedKind::Tomates:
        case FixedKind::Sabatilles: return around(-0.6F, 0.6F, -0.6F, 0.6F);
        default: return around(-0.7F, 0.7F, -0.3F, 0.6F);
    }
}

struct Aisle {
    std::string name;
    int length = 0;
    std::vector<Footprint> things;
};

Aisle plan(const LevelRecord& level, int number, const RowCatalogue& catalogue) {
    Aisle aisle;
    aisle.length = static_cast<int>(level.wall);
    const int row = number <= static_cast<int>(level.rows.size()) ? level.rows[number - 1] : -1;
    for (const Placement& placement : catalogue.row(row)) {
        if (!hasRoomForProp(number, placement.x, level.aisles, level.wall)) continue;
        for (const Footprint& part : footprints(placement)) aisle.things.push_back(part);
    }
    for (const FixedSpawn& spawn : level.fixed) {
        if (spawn.aisle == number && spawn.kind != FixedKind::Security) aisle.things.push_back(footprint(spawn));
    }
    return aisle;
}

std::vector<Aisle> everyAisle() {
    Assets assets(assetsBesideProgram());
    std::vector<Aisle> aisles;
    for (int chapter = 1; chapter <= Chapter::count; ++chapter) {
        for (int number = 1; const LevelRecord* level = Chapter::find(assets, chapter)->findLevel(number); ++number) {
            for (int aisle = 1; aisle <= level->aisles; ++aisle) {
                aisles.push_back(plan(*level, aisle, assets.get<RowCatalogue>()));
                aisles.back().name =
                    std::to_string(chapter) + "-" + std::to_string(number) + " aisle " + std::to_string(aisle);
            }
        }
    }
    return aisles;
}

/// Places for the player's centre at one x: a bit for each 0.1 of z from -2.8 to 2.8.
using Places = std::bitset<57>;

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
        const Places blocked = placesBetween(thing.z0 - above - slack, thing.z1 + below + slack);
        for (int x = static_cast<int>(thing.x0 - ahead); x <= static_cast<int>(thing.x1 + ahead) + 1; ++x) {
            way.at(x) &= ~blocked;
        }
    }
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
            const Places touching = placesBetween(thing.z0 - 0.3F, thing.z1 - 0.2F);
            EXPECT_TRUE((way.at(static_cast<int>(thing.x1)) & touching).any()) << aisle.name << " at x " << thing.x0;
        }
    }
}

}  // namespace
}  // namespace trunvale
