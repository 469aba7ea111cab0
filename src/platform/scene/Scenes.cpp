#include "platform/scene/Scenes.h"

#include <algorithm>
#include <iterator>

#include "platform/files/Assets.h"
#include "platform/render/Picture.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

// A frame reads ahead this much, counted in the bytes of the files read and not in time, so that a run repeats exactly.
// About 40 ms of a slow phone's work at most. Making a texture ready costs about as much as a small file.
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
    load_ = Load{.scene = &named(name), .allowed = allowActivation, .listed = false};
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

const Scene* Scenes::advance(World& world) {
    if (!load_) return nullptr;
    Load& load = *load_;
    Assets& assets = world.assets();
    const auto arrived = [&](const std::string& file) { return assets.hasArrived(file); };
    const auto delivered = [&](const std::string& file) { return assets.isDelivered(file); };
    if (!std::exchange(load.listed, true) && load.scene->needs) {
        const std::vector<std::string> needed = filesNeededBy(*load.scene, world);
        // Textures are read through their sheet's index.
        std::copy_if(needed.begin(), needed.end(), std::back_inserter(load.files),
                     [](const std::string& file) { return !file.ends_with(".png"); });
        std::remove_copy_if(needed.begin(), needed.end(), std::back_inserter(load.awaited), arrived);
        std::remove_copy_if(needed.begin(), needed.end(), std::back_inserter(load.undelivered), delivered);
        load.awaitedAtFirst = load.awaited.size();
        load.undeliveredAtFirst = load.undelivered.size();
        if (load.scene->ahead) load.works = load.scene->ahead(world);
    }
    std::erase_if(load.awaited, arrived);
    std::erase_if(load.undelivered, delivered);
    for (std::size_t read = 0; read < bytesPerFrame && load.done < load.files.size(); ++load.done) {
        // A file of a later delivery holds the load up until it is here, and its pictures with it.
        const std::string& file = load.files[load.done];
        if (!assets.hasArrived(file)) break;
        const Texture* texture = assets.readAhead(file);
        if (texture && !assets.hasArrived(texture->path)) break;
        read += assets.size(file) + (texture ? bytesPerTexture : 0);
        if (texture && world.services().prepareTexture) world.services().prepareTexture(*texture);
    }
    // What a scene reads as it is built, and does not list, came with what it lists or before.
    if (load.done < load.files.size() || !load.undelivered.empty()) return nullptr;
    // A frame that did a work does not build as well.
    if (load.worksDone < load.works.size()) {
        load.works[load.worksDone++](world);
        return nullptr;
    }
    if (!load.allowed) return nullptr;
    const Scene* ready = load.scene;
    current_ = ready->name;
    load_.reset();
    return ready;
}

const Scene& Scenes::named(const std::string& name) const {
    for (const Scene& scene : scenes_) {
        if (scene.name == name) return scene;
    }
    throw Error("there is no scene '" + name + "'");
}

}  // namespace trunvale
