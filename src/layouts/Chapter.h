#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layouts/Kinds.h"

namespace trunvale {

class Assets;
class Data;

/// A place where the guide stops the race, and the page that he opens.
struct ExplanationTrigger {
    std::string key;
    int aisle = 1;
    float x = 0;
};

struct ChainedSpawn {
    ChainedKind kind{};
    /// Beyond the racer before, until the chapter's spacing scales it.
    float distance = 0;
};

struct FixedSpawn {
    FixedKind kind{};
    int aisle = 1;
    float x = 0;
    /// From the aisle's centre line.
    float z = 0;
    /// Only the mopping employee has any.
    int wetPatches = 0;
};

/// One level, in the order in which it is built. Aisles are numbered from 1.
struct LevelRecord {
    std::optional<Entrance> entrance;
    std::vector<std::string> hiddenButtons;
    bool hasFinalStretch = true;
    /// Where the player sets the rivals off, if not at the start.
    std::optional<float> releaseX;
    std::vector<ExplanationTrigger> explanations;
    float wall = 0;
    int aisles = 0;
    /// The row template of each aisle. There may be more or fewer of them than aisles to race.
    std::vector<int> rows;
    std::vector<ChainedSpawn> chain;
    std::vector<FixedSpawn> fixed;
};

struct Chapter {
    static constexpr int count = 47;
    static constexpr int mostAisles = 8;

    float spacing = 1;
    std::vector<LevelRecord> levels;

    /// Chapters and levels are numbered from 1; any other number finds nothing.
    static const Chapter* find(Assets& assets, int number);
    const LevelRecord* findLevel(int number) const;

    static Chapter read(const Data& file);
};

}  // namespace trunvale
