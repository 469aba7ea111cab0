#include "store/SaveSystem.h"

#include <filesystem>
#include <map>

#include "platform/files/Files.h"
#include "platform/scene/World.h"
#include "store/Nrbf.h"

namespace trunvale::SaveSystem {
namespace {

/// Whether the host kept what changed in the data folder.
bool reportChange(const World& world) {
    return !world.services().dataChanged || world.services().dataChanged();
}

/// The last bytes of each save that were written or found whole. Before each save the one on disk is read back, to keep
/// it as the last whole one, and it is most often the one written last: a slow phone takes tens of milliseconds to
/// parse it again.
std::map<std::string, std::string>& wholeSaves() {
    thread_local std::map<std::string, std::string> saves;
    return saves;
}

bool isWhole(const std::string& path, const std::string& bytes) {
    std::string& whole = wholeSaves()[path];
    if (!whole.empty() && bytes == whole) return true;
    if (!nrbf::read(bytes)) return false;
    whole = bytes;
    return true;
}

/// A save that is whole, or nothing.
std::optional<SerializeData> readSave(const std::string& path, std::error_code& error) {
    const auto bytes = readFile(path, largestSave, &error);
    return bytes ? nrbf::read(*bytes) : std::nullopt;
}

void keepAside(const World& world, const std::string& path, std::string_view why) {
    std::error_code error;
    std::string spare = path + ".unreadable";
    for (int n = 2; std::filesystem::exists(spare, error); ++n) spare = path + ".unreadable" + std::to_string(n);
    std::filesystem::rename(path, spare, error);
    world.logError("The save file " + path + " " + std::string(why) +
                   (error ? ", and cannot be moved aside: " + error.message() : "; it is kept as " + spare));
    reportChange(world);
}

/// In place of a save that is missing or was kept aside. It is written back as the save at once: a launch that ended
/// before its first save would otherwise find no save the next time, and the save after would keep that new game as
/// the last whole one.
Loaded loadLastWholeSave(const World& world, bool saveMissing) {
    const std::string& folder = world.services().dataFolder;
    const std::string path = pathIn(folder), previous = previousPathIn(folder);
    std::error_code error;
    auto bytes = readFile(previous, largestSave, &error);
    auto snapshot = bytes ? nrbf::read(*bytes) : std::nullopt;
    if (!snapshot) {
        if (error == std::errc::no_such_file_or_directory) {
            return {{}, saveMissing ? Loaded::From::Nowhere : Loaded::From::Damaged};
        }
        // The saves that follow would write over it.
        if (!error || error == std::errc::file_too_large) {
            keepAside(world, previous, error ? "is too long" : "cannot be read");
        } else {
            world.logError("The save file " + previous + " cannot be opened (" + error.message() + ")");
        }
        return {{}, Loaded::From::Damaged};
    }
    if (const std::error_code failure = replaceFile(path, *bytes)) {
        world.logError("Could not put the last whole save back in place of " + path + ": " + failure.message());
    } else {
        wholeSaves()[path] = std::move(*bytes);
        reportChange(world);
    }
    world.logError(saveMissing
                       ? "The save file " + path + " is missing, and the last whole save was loaded in its place"
                       : "The last whole save was loaded in its place");
    return {std::move(snapshot), Loaded::From::LastWholeSave};
}

}  // namespace

std::string pathIn(const std::string& dataFolder) {
    return dataFolder + "/myDadesGuardadesManager.dat";
}

std::string previousPathIn(const std::string& dataFolder) {
    return pathIn(dataFolder) + ".previous";
}

bool SaveDataToDisk(const World& world, const SerializeData& snapshot) {
    const std::string& folder = world.services().dataFolder;
    const std::string path = pathIn(folder);
    // Only a whole save is worth keeping: a damaged one was kept aside when it was loaded.
    if (const auto old = readFile(path, largestSave); old && isWhole(path, *old)) {
        if (const std::error_code error = replaceFile(previousPathIn(folder), *old)) {
            world.logError("Could not keep the last save beside the new one: " + error.message());
        }
    }
    std::string bytes = nrbf::write(snapshot);
    if (const std::error_code error = replaceFile(path, bytes)) {
        world.logError("Could not save to " + path + ": " + error.message());
        return false;
    }
    wholeSaves()[path] = std::move(bytes);
    if (!reportChange(world)) {
        world.logError("The host could not keep the save");
        return false;
    }
    return true;
}

Loaded LoadDataFromDisk(const World& world) {
    const std::string path = pathIn(world.services().dataFolder);
    std::error_code error;
    if (auto snapshot = readSave(path, error)) return {std::move(snapshot), Loaded::From::File};
    const bool missing = error == std::errc::no_such_file_or_directory;
    // One that is too long is taken for damaged, which it must be.
    if (error && !missing && error != std::errc::file_too_large) {
        world.logError("The save file " + path + " cannot be opened (" + error.message() +
                       "); it is left as it is, and nothing will be saved over it");
        return {{}, Loaded::From::Untouchable};
    }
    if (missing) {
        world.log("Save file not found in" + path);
    } else {
        keepAside(world, path, error ? "is too long" : "cannot be read");
    }
    return loadLastWholeSave(world, missing);
}

void keepAside(const World& world, std::string_view why) {
    keepAside(world, pathIn(world.services().dataFolder), why);
}

}  // namespace trunvale::SaveSystem
