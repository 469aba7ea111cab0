/*
 * Turns the row templates in the level files into one numbered list and tells which props a row
 * holds. A load walks the files in order, gets each one's rows through the assets' cache, and
 * joins them, so a row's number is its position across all the files. Inserting a row therefore
 * renumbers those after it. The clearance check at the end needs no catalogue: the level builder
 * calls it for each placement.
 */
#include "layouts/RowCatalogue.h"

#include <fmt/core.h>

#include "layouts/Reading.h"
#include "platform/core/Error.h"
#include "platform/files/Assets.h"

namespace trunvale {
namespace {

PropPlacement readPlacement(const Data& entry) {
    reading::expectAtMost(entry, 4);
    PropPlacement placement;
    placement.prop = reading::kind<Prop>(entry.at(0), propNames);
    placement.x = reading::positive(entry.at(1));
    placement.z = reading::offset(entry.at(2));
    if (entry.items().size() == 4) {
        const int side = entry.at(3).integer();
        if (side != 1 && side != -1) entry.fail("the side to pass on is 1 or -1");
        placement.passSide = side;
    }
    return placement;
}

}  // namespace

RowCatalogue RowCatalogue::load(Assets& assets, const std::string& /*name*/) {
    RowCatalogue catalogue;
    for (int file = 1; file <= files; ++file) {
        const auto& rows = ofFile(assets, file).rows_;
        catalogue.rows_.insert(catalogue.rows_.end(), rows.begin(), rows.end());
    }
    // Levels refer to rows by number, so a missing or extra row stops the load here instead of
    // shifting the rows behind it.
    if (catalogue.rows_.size() != count) {
        throw Error(fmt::format("assets/levels/rows-*.toml: expected {} rows, not {}", count, catalogue.rows_.size()));
    }
    return catalogue;
}

const RowCatalogue& RowCatalogue::ofFile(Assets& assets, int file) {
    const std::string path = fmt::format("levels/rows-{}.toml", file);
    return assets.remember<RowCatalogue>(path, [&] {
        RowCatalogue rows;
        rows.append(assets.parse(path));
        return rows;
    });
}

void RowCatalogue::append(const Data& file) {
    file.allowOnly({"row"});
    for (const Data& table : file["row"].items()) {
        table.allowOnly({"props"});
        auto& placements = rows_.emplace_back();
        for (const Data& entry : table["props"].items()) placements.push_back(readPlacement(entry));
    }
}

std::span<const PropPlacement> RowCatalogue::row(int number) const {
    if (number < 0 || number >= static_cast<int>(rows_.size())) return {};
    return {rows_[number].data(), rows_[number].size()};
}

bool hasRoomForProp(int aisle, float x, int aisles, float wall) {
    if (aisle != aisles) return x <= wall - 15;
    const bool finishesAtWall = aisle % 2 != 0;
    // With the wall at 410, an odd last aisle takes props up to x 370, an even one those above 40
    // and up to 400, and earlier aisles up to 395.
    return finishesAtWall ? x <= wall - 40 : x > 40 && x <= wall - 10;
}

}  // namespace trunvale
