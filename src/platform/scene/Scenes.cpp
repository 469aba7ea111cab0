#include "platform/scene/Scenes.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/files/Assets.h"
#include "platform/render/Picture.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

// A frame reads ahead this much, counted in the bytes of the files read and not in time, so that a run repeats exactly.
// About 40 ms of a slow phone's work, and 80 ms of animations, which take it twice as long. Making a texture ready
// costs about as much as a small file. Counting animations double would keep their frames shorter, but took the menu
// behind the logo 20 frames more.
constexpr std::size_t bytesPerFrame = std::size_t{32} * 1024;
constexpr std::size_t bytesPerTexture = std::size_t{8} * 1024;
constexpr float heldProgress = 0.9F;

std::vector<std::string> filesNeededBy(const Scene& scene, World& world) {
    std::vector<std::string> files;
    for (const std::string& need : scene.needs(world)) {
        const std::vector<std::string> found = world.assets().list(need);
        if (found.empty()) throw Error("assets/" + need + ": " + scene.name + " needs it, but it does not exist");
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

}  // namespace

void Scenes::load(const std::string& name) {
    load_ = Load{.scene = &named(name)};
}

void Scenes::loadInBackground(const std::string& name, bool allowActivation) {
    load_ = Load{.scene = &named(name), .allowed = allowActivation, .inBackground = true, .listed = false};
}

void Scenes::allowActivation() {
    if (load_) load_->allowed = true;
}

float Scenes::progress() const {
    if (!load_) return 1;
    if (!load_->listed) return 0;
    const Load& load = *load_;
    const std::size_t done = load.done + load.awaitedAtFirst - load.awaited.size() + load.undeliveredAtFirst -
                             load.undelivered.size() + load.worksDone;
    const std::size_t total = load.files.size() + load.awaitedAtFirst + load.undeliveredAtFirst + load.works.size();
    if (done == total) return heldProgress;
    // In whole percents, because this is shown to the player.
    return static_cast<float>(90 * done / total) / 100;  // NOLINT(bugprone-integer-division)
}

Scenes::Step Scenes::advance(World& world) {
    if (!load_) return {};
    Load& load = *load_;
    Assets& assets = world.assets();
    const auto arrived = [&](const std::string& file) { return assets.hasArrived(file); };
    const auto delivered = [&](const std::string& file) { return assets.isDelivered(file); };
    if (!std::exchange(load.listed, true) && load.scene->needs) {
        const std::vector<std::string> needed = filesNeededBy(*load.scene, world);
        // Textures are read through their sheet's index.
        for (const std::string& file : needed) {
            if (!file.ends_with(".png")) load.files.push_back({.path = file});
        }
        std::remove_copy_if(needed.begin(), needed.end(), std::back_inserter(load.awaited), arrived);
        std::remove_copy_if(needed.begin(), needed.end(), std::back_inserter(load.undelivered), delivered);
        load.awaitedAtFirst = load.awaited.size();
        load.undeliveredAtFirst = load.undelivered.size();
        if (load.scene->ahead) load.works = load.scene->ahead(world);
    }
    std::erase_if(load.awaited, arrived);
    std::erase_if(load.undelivered, delivered);
    std::size_t spent = 0;
    for (std::size_t i = load.firstUndone; i < load.files.size() && spent < bytesPerFrame; ++i) {
        Load::File& file = load.files[i];
        if (file.done) continue;
        // A file yet to arrive holds up those after it, which may read it. A sheet's picture holds up only its sheet.
        if (!assets.hasArrived(file.path)) break;
        if (!file.read) {
            // One that would take the frame over its share waits for the next, unless it is the first: the cast's
            // animations, read until the share was spent, took a frame of up to 130 ms.
            const std::size_t bytes = assets.size(file.path);
            if (spent > 0 && spent + bytes > bytesPerFrame) break;
            file.read = true;
            spent += bytes;
        }
        const Texture* texture = assets.readAhead(file.path);
        if (texture && !assets.hasArrived(texture->path)) continue;
        file.done = true;
        ++load.done;
        // Counted whether or not this host makes textures ready, so that every host takes the same frames.
        if (texture) spent += bytesPerTexture;
        if (texture && world.services().prepareTexture) world.services().prepareTexture(*texture);
    }
    while (load.firstUndone < load.files.size() && load.files[load.firstUndone].done) ++load.firstUndone;
    // What a scene reads as it is built, and does not list, came with what it lists or before.
    const bool unread = load.done < load.files.size() || !load.undelivered.empty();
    load.waiting = unread && spent == 0;
    if (unread) return {};
    // A frame that did a work does not build as well.
    if (load.worksDone < load.works.size()) {
        load.works[load.worksDone++](world);
        return {};
    }
    // A scene loaded in the background is built in a frame of its own, so that the frame that shows it only switches
    // it on: a change of scene is the longest frame there is. One loaded at once is built as it shows.
    if (load.inBackground && !std::exchange(load.builtAhead, true)) return {.scene = load.scene};
    if (!load.allowed) return {};
    const Step shown{.scene = load.scene, .show = true, .builtAhead = load.builtAhead};
    current_ = shown.scene->name;
    load_.reset();
    return shown;
}

const Scene& Scenes::named(const std::string& name) const {
    for (const Scene& scene : scenes_) {
        if (scene.name == name) return scene;
    }
    throw Error("there is no scene '" + name + "'");
}

}  // namespace trunvale
