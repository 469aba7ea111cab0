#include "store/SaveSystem.h"

#include <filesystem>

#include "platform/files/Files.h"
#include "platform/scene/World.h"
#include "store/Nrbf.h"

namespace trunvale::SaveSystem {
namespace {

void reportChange(const World& world) {
    if (world.services().dataChanged) world.services().dataChanged();
}

void setAside(const World& world, const std::string& path) {
    std::error_code error;
    std::string spare = path + ".unreadable";
    for (int n = 2; std::filesystem::exists(spare, error); ++n) spare = path + ".unreadable" + std::to_string(n);
    std::filesystem::rename(path, spare, error);
    world.logError("The save file " + path + " cannot be read" +
                   (error ? ", nor moved aside: " + error.message() : "; it is kept as " + spare));
    reportChange(world);
}

}  // namespace

std::string pathIn(const std::string& dataFolder) {
    return dataFolder + "/myDadesGuardadesManager.dat";
}

void SaveDataToDisk(const World& world, const SerializeData& snapshot) {
    const std::string path = pathIn(world.services().dataFolder);
    if (const std::error_code error = replaceFile(path, nrbf::write(snapshot))) {
        world.logError("Could not save to " + path + ": " + error.message());
        return;
    }
    reportChange(world);
}

std::optional<SerializeData> LoadDataFromDisk(const World& world) {
    const std::string path = pathIn(world.services().dataFolder);
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        world.logError("Save file not found in" + path);
        return {};
    }
    const auto bytes = readFile(path);
    auto snapshot = bytes ? nrbf::read(*bytes) : std::nullopt;
    if (!snapshot) setAside(world, path);
    return snapshot;
}

}  // namespace trunvale::SaveSystem
