#pragma once

#include <optional>

#include "store/Fields.h"

namespace trunvale {

class World;

namespace SaveSystem {

/// Many times the length of any save, and little memory.
constexpr std::size_t largestSave = std::size_t{1} << 20;

std::string pathIn(const std::string& dataFolder);
/// Where the save that the last one replaced is kept, if it was whole.
std::string previousPathIn(const std::string& dataFolder);

/// Leaves either the old file or the new one, whatever happens, and keeps the old one beside it. It tells whether the
/// new one was kept, by the disk and by the host; a failure is logged.
bool SaveDataToDisk(const World& world, const SerializeData& snapshot);

struct Loaded {
    enum class From {
        /// Neither the file nor the last whole save: the first launch.
        Nowhere,
        File,
        /// The file was missing, or could not be understood and was kept aside, and the last whole save was read in
        /// its place and written back as the file.
        LastWholeSave,
        /// The same, without a last whole save to fall back on: one that cannot be understood is kept aside too.
        Damaged,
        /// The file is there but could not be opened, or is no file but a pipe, a device or a folder. It is left as it
        /// is, and no save should replace it.
        Untouchable,
    };
    std::optional<SerializeData> snapshot;
    From from = From::Nowhere;
};

/// A file that cannot be understood is logged and kept under another name, where no save will overwrite it. What is
/// not a file is not read.
Loaded LoadDataFromDisk(const World& world);

/// Keeps the save file under another name, where no save will overwrite it.
void keepAside(const World& world, std::string_view why);

}  // namespace SaveSystem
}  // namespace trunvale
