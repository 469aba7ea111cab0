/*
 * Loads the real chapters and rows and compares them with known totals, then feeds small faulty
 * files to the readers. The totals catch an entry lost, doubled or read as another kind, so a
 * deliberate change to the layouts needs new numbers here. The faulty files check that a mistake
 * is reported with the line it stands on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "layouts/Chapter.h"
#include "layouts/RowCatalogue.h"
#include "platform/core/Error.h"
#include "platform/files/Assets.h"
#include "platform/files/Files.h"

namespace trunvale {
namespace {

class Layouts : public testing::Test {
protected:
    // Only for chapters and levels that exist: either lookup gives null for others, and the result
    // is dereferenced here.
    const LevelRecord& level(int chapter, int number) { return *Chapter::find(assets, chapter)->findLevel(number); }

    int propsPlaced(int row, int aisle, int aisles, float wall) {
        int placed = 0;
        for (const PropPlacement& placement : assets.get<RowCatalogue>().row(row)) {
            placed += hasRoomForProp(aisle, placement.x, aisles, wall);
        }
        return placed;
    }

    Assets assets{assetsBesideProgram()};
};

// Gives the message of the Error, or "accepted" when the text is read without one, so that a
// mistake that slips through shows up in the comparison. Other exceptions pass through and fail
// the test.
template <class Read>
std::string errorOf(const std::string& toml, Read read) {
    try {
        read(Data::parse(toml, "bad.toml"));
    } catch (const Error& error) {
        return error.what();
    }
    return "accepted";
}

TEST_F(Layouts, TheChaptersHoldTheWholeGame) {
    std::size_t levels = 0, rows = 0, explanations = 0;
    std::set<int> rowsUsed;
    std::array<int, chainedKindNames.size()> chained{};
    std::array<int, fixedKindNames.size()> fixed{};
    std::map<int, int> wetFloors;
    for (int number = 1; number <= Chapter::count; ++number) {
        for (const LevelRecord& record : Chapter::find(assets, number)->levels) {
            ++levels;
            rows += record.rows.size();
            explanations += record.explanations.size();
            rowsUsed.insert(record.rows.begin(), record.rows.end());
            for (const ChainedSpawn& spawn : record.chain) ++chained.at(static_cast<int>(spawn.kind));
            for (const FixedSpawn& spawn : record.fixed) {
                ++fixed.at(static_cast<int>(spawn.kind));
                if (spawn.wetPatches > 0) ++wetFloors[spawn.wetPatches];
            }
        }
    }
    EXPECT_EQ(levels, 395U);
    EXPECT_EQ(rows, 1634U);
    // The catalogue's rows run from 0 to 200, so 201 different ones means that none is left
    // unused.
    EXPECT_EQ(rowsUsed.size(), 201U);
    EXPECT_EQ(explanations, 42U);
    EXPECT_EQ(chained, (std::array{1092, 59, 1243, 1046, 906, 651, 759, 819, 684, 742, 303,  //
                                   96,   81, 72,   52,   54,  48,  62,  54,  53,  40}));
    EXPECT_EQ(fixed, (std::array{493, 386, 203, 437, 290, 299, 374, 255, 136, 166}));
    EXPECT_EQ(wetFloors, (std::map<int, int>{{3, 9}, {4, 49}, {5, 186}, {6, 44}, {7, 2}}));
}

TEST_F(Layouts, TheCatalogueHoldsEveryProp) {
    std::array<int, propNames.size()> props{};
    std::map<int, int> sides;
    for (int number = 0; number < RowCatalogue::count; ++number) {
        for (const PropPlacement& placement : assets.get<RowCatalogue>().row(number)) {
            ++props.at(static_cast<int>(placement.prop));
            ++sides[placement.passSide.value_or(0)];
        }
    }
    EXPECT_EQ(props, (std::array{463, 563, 568, 1214, 933, 1516, 564, 133, 43, 97, 135, 70, 107, 23, 67, 154, 13, 99}));
    // Side 0 collects the props without a `passSide`. The three counts add up to 6762, as do those
    // of the props above, since a placement counts once in both.
    EXPECT_EQ(sides, (std::map<int, int>{{-1, 1155}, {0, 4323}, {1, 1284}}));
}

TEST_F(Layouts, ChainsEndWhereTheyWereDesignedTo) {
    const struct {
        int chapter, level;
        float end;
    } cases[] = {{1, 2, 143},      {1, 3, 149},     {2, 6, 146},     {3, 1, 201},  {19, 9, 236},    {21, 1, 145.04F},
                 {28, 1, 167.32F}, {37, 8, 104.8F}, {40, 1, 96.25F}, {47, 7, 413}, {47, 10, 396.2F}};
    for (const auto& expected : cases) {
        // Distances are steps from one spawn to the next in units of the chapter's spacing, so
        // their sum times the spacing is where the chain ends.
        float distance = 0;
        for (const ChainedSpawn& spawn : level(expected.chapter, expected.level).chain) distance += spawn.distance;
        EXPECT_NEAR(distance * Chapter::find(assets, expected.chapter)->spacing, expected.end, 0.01F)
            << expected.chapter << '-' << expected.level;
    }
}

TEST_F(Layouts, PropsKeepClearOfTheWallAndTheFinish) {
    const struct {
        int aisle, aisles;
        float kept, dropped;
    } cases[] = {{3, 3, 370, 371}, {2, 2, 40.5F, 40}, {2, 2, 400, 401}, {2, 3, 395, 396}, {4, 3, -5, 396}};
    // With the wall at 410, aisle 3 of 3 keeps a prop at 370 and drops one at 371, while aisle 2
    // of 3 keeps 395 and drops 396: the limit depends on the aisle and on how many there are.
    for (const auto& edge : cases) {
        EXPECT_TRUE(hasRoomForProp(edge.aisle, edge.kept, edge.aisles, 410)) << edge.kept;
        EXPECT_FALSE(hasRoomForProp(edge.aisle, edge.dropped, edge.aisles, 410)) << edge.dropped;
    }
    // One row loses a different number of props from aisle to aisle: row 0 keeps 16 in the first
    // of two and 14 in the second.
    EXPECT_EQ(propsPlaced(0, 1, 2, 410), 16);
    EXPECT_EQ(propsPlaced(0, 2, 2, 410), 14);
    EXPECT_EQ(propsPlaced(124, 3, 3, 330), 16);
    EXPECT_EQ(propsPlaced(124, 2, 3, 330), 19);
}

TEST_F(Layouts, NumbersOutOfRangeFindNothing) {
    // Chapters and levels count from 1 and give null outside their range; rows count from 0 and
    // give an empty list.
    for (int chapter : {-1, 0, 48}) EXPECT_EQ(Chapter::find(assets, chapter), nullptr);
    for (int number : {-1, 0, 7}) EXPECT_EQ(Chapter::find(assets, 1)->findLevel(number), nullptr);
    for (int row : {-1, 201}) EXPECT_TRUE(assets.get<RowCatalogue>().row(row).empty());
}

TEST(LayoutFiles, AMistakeInAChapterIsReportedWithItsLine) {
    const std::string level = "[[level]]\nwall = 210\naisles = 2\nrows = [0, 1]\n";
    EXPECT_EQ(errorOf(level, Chapter::read), "accepted");
    for (const char* mistake : {
             "chain = [[\"Evil\" 5]]",
             "chains = []",
             "entrance = \"Middle\"",
             "hidden_buttons = [\"pause\"]",
             "explanations = [[\"dificil\", 3, 50]]",
             "chain = [[\"Avar\", 5]]",
             "chain = [[\"Evil\", 0]]",
             "fixed = [[\"Avar\", 3, 50, 0]]",
             "fixed = [[\"Avar\", 1, 210, 0]]",
             "fixed = [[\"Avar\", 1, 50, -21]]",
             "fixed = [[\"EmployeeMan\", 1, 50, 0]]",
             "fixed = [[\"Security\", 1, 50, 0]]",
             "[[level]]",
         }) {
        EXPECT_EQ(errorOf(level + mistake, Chapter::read).substr(0, 11), "bad.toml:5:") << mistake;
    }
    EXPECT_EQ(errorOf("[[level]]\nwall = 200\naisles = 1\nrows = [0]", Chapter::read).substr(0, 11), "bad.toml:2:");
    EXPECT_EQ(errorOf("[[level]]\nwall = 210\naisles = 1\nrows = [201]", Chapter::read).substr(0, 11), "bad.toml:4:");
}

TEST(LayoutFiles, AMistakeInARowIsReportedWithItsLine) {
    const auto read = [](const Data& file) { RowCatalogue().append(file); };
    for (const std::string mistake : {"[\"sofa\", 20, 0]", "[\"caixaX1\", 20]", "[\"caixaX1\", 20, 440]",
                                      "[\"caixaX1\", 20, 0, 0]", "[\"caixaX1\", 20, 0, 1, 1]"}) {
        EXPECT_EQ(errorOf("[[row]]\nprops = [\n" + mistake + "]", read).substr(0, 11), "bad.toml:3:") << mistake;
    }
}

}  // namespace
}  // namespace trunvale
