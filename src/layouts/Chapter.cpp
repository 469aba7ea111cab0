/*
 * Turns a chapter's TOML file into level records, checking values as they are read. Chapter::find
 * goes through the assets, which remember the result by its path, and read hands each level table
 * to readLevel, which has a small reader for each kind of entry. Some of those readers check
 * against the level as filled so far, so the order of reading matters.
 */
#include "layouts/Chapter.h"

#include <fmt/core.h>

#include "layouts/Reading.h"
#include "layouts/RowCatalogue.h"
#include "platform/files/Assets.h"

namespace trunvale {
namespace {

constexpr int mostWetPatches = 7;

/// The shelving comes in lengths of 40 and stops 5 short of either end of the aisle.
float readWall(const Data& wall) {
    // 130 is three lengths of 40 and 5 at either end, so the remainder is 10. 50 has that
    // remainder too, but is too short.
    if (wall.integer() < 90 || wall.integer() % 40 != 10) wall.fail("a wall stands at 90, 130, 170 and so on");
    return wall.number();
}

std::string readButton(const Data& name) {
    if (name.text() != "turbo" && name.text() != "amagarse") name.fail("unknown button '" + name.text() + "'");
    return name.text();
}

ExplanationTrigger readExplanation(const Data& entry, const LevelRecord& level) {
    reading::expectAtMost(entry, 3);
    return {entry.at(0).text(), reading::integerWithin(entry.at(1), 1, level.aisles), entry.at(2).number()};
}

ChainedSpawn readChained(const Data& entry) {
    reading::expectAtMost(entry, 2);
    return {reading::kind<ChainedKind>(entry.at(0), chainedKindNames), reading::positive(entry.at(1))};
}

// An entry is kind, aisle and x, then z for all but Security, then the wet patches for EmployeeMan
// alone.
FixedSpawn readFixed(const Data& entry, const LevelRecord& level) {
    FixedSpawn spawn;
    spawn.kind = reading::kind<FixedKind>(entry.at(0), fixedKindNames);
    spawn.aisle = reading::integerWithin(entry.at(1), 1, level.aisles);
    spawn.x = reading::positive(entry.at(2));
    // The wall's own x is refused too: with a wall at 130, 129.5 passes and 130 does not.
    if (spawn.x >= level.wall) entry.fail("this x lies beyond the wall");

    std::size_t next = 3;
    if (spawn.kind != FixedKind::Security) spawn.z = reading::offset(entry.at(next++));
    if (spawn.kind == FixedKind::EmployeeMan) {
        spawn.wetPatches = reading::integerWithin(entry.at(next++), 1, mostWetPatches);
    }
    // By now next is the number of values this kind takes: 3 for Security, 5 for EmployeeMan and 4
    // for the others.
    reading::expectAtMost(entry, next);
    return spawn;
}

LevelRecord readLevel(const Data& table) {
    // A key that is read below must be listed here as well.
    table.allowOnly({"entrance", "hidden_buttons", "final_stretch", "release", "explanations", "wall", "aisles", "rows",
                     "chain", "fixed"});
    LevelRecord level;
    // The wall and the aisles come before the explanations and the fixed spawns, which are checked
    // against them. With the wall still at 0, readFixed would refuse any x from 0 up.
    level.wall = readWall(table["wall"]);
    level.aisles = reading::integerWithin(table["aisles"], 1, Chapter::mostAisles);
    level.hasFinalStretch = table.boolean("final_stretch", true);
    if (const Data* name = table.find("entrance")) level.entrance = reading::kind<Entrance>(*name, entranceNames);
    if (const Data* x = table.find("release")) level.releaseX = x->number();

    reading::expectAtMost(table["rows"], Chapter::mostAisles);
    for (const Data& row : table["rows"].items()) {
        // Row templates are numbered from 0, unlike aisles.
        level.rows.push_back(reading::integerWithin(row, 0, RowCatalogue::count - 1));
    }
    for (const Data& name : table.items("hidden_buttons")) level.hiddenButtons.push_back(readButton(name));
    for (const Data& entry : table.items("explanations")) level.explanations.push_back(readExplanation(entry, level));
    for (const Data& entry : table.items("chain")) level.chain.push_back(readChained(entry));
    for (const Data& entry : table.items("fixed")) level.fixed.push_back(readFixed(entry, level));
    return level;
}

}  // namespace

// Chapter 7 is levels/chapter-07.toml. The caller does not own the result, which belongs to what
// the assets remember.
const Chapter* Chapter::find(Assets& assets, int number) {
    if (number < 1 || number > count) return nullptr;
    const std::string path = fmt::format("levels/chapter-{:02}.toml", number);
    return &assets.remember<Chapter>(path, [&] { return read(assets.parse(path)); });
}

const LevelRecord* Chapter::findLevel(int number) const {
    if (number < 1 || number > static_cast<int>(levels.size())) return nullptr;
    // Level 1 is the first table in the file, at index 0.
    return &levels[number - 1];
}

Chapter Chapter::read(const Data& file) {
    file.allowOnly({"spacing", "level"});
    Chapter chapter;
    // Without a spacing it stays 1, which leaves the chain's distances as written.
    if (const Data* spacing = file.find("spacing")) chapter.spacing = reading::positive(*spacing);
    for (const Data& table : file["level"].items()) chapter.levels.push_back(readLevel(table));
    return chapter;
}

}  // namespace trunvale
