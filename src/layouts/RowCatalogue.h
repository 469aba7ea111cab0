#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "layouts/Kinds.h"

namespace trunvale {

class Assets;
class Data;

struct PropPlacement {
    Prop prop{};
    /// Where the prop's body begins: along the aisle, and across it from the centre line.
    float x = 0;
    float z = 0;
    /// The side on which rivals pass it, 1 for +z or -1, if not the prop's own.
    std::optional<int> passSide;
};

/// The row templates: each furnishes one aisle of any length, and many levels share it.
class RowCatalogue {
public:
    static constexpr int count = 201;
    /// `levels/rows-1.toml` and on, each small enough for a slow phone to read in one frame.
    static constexpr int files = 8;

    static RowCatalogue load(Assets& assets, const std::string& name);
    /// The rows of one file, from 1, which the assets keep, so that a load can read them ahead one by one.
    static const RowCatalogue& ofFile(Assets& assets, int file);
    /// Adds a file's rows after those that it already has.
    void append(const Data& file);

    /// Rows are numbered from 0; any other number gives an empty one.
    std::span<const PropPlacement> row(int number) const;

private:
    std::vector<std::vector<PropPlacement>> rows_;
};

/// The clearance filter: false for a prop that would crowd the end wall or, in the last aisle, the finish.
bool hasRoomForProp(int aisle, float x, int aisles, float wall);

}  // namespace trunvale
