#pragma once

#include <optional>

#include "store/Fields.h"

namespace trunvale {

class World;

namespace SaveSystem {

std::string pathIn(const std::string& dataFolder);

/// Leaves either the old file or the new one, whatever happens. A failure is logged.
void SaveDataToDisk(const World& world, const SerializeData& snapshot);

/// A file that cannot be understood is logged and kept under another name, where no save will overwrite it.
std::optional<SerializeData> LoadDataFromDisk(const World& world);

}  // namespace SaveSystem
}  // namespace trunvale
