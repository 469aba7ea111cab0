#include "platform/scene/Scenes.h"

#include "platform/files/Assets.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

// A count and not a time, so that a run repeats exactly.
constexpr int filesPerFrame = 2;
constexpr float heldProgress = 0.9F;

std::vector<std::string> filesNeededBy(const Scene& scene, World& world) {
    std::vector<std::string> files;
    for (const std::string& need : scene.needs(world)) {
        const std::vector<std::string> found = world.assets().list(need);
        if (found.empty()) throw Error("assets/" + need + ": " + scene.name + " needs it, but it does not exist");
        files.insert(files.end(), found.begin(), found.end());
    }
    // Textures are read through their sheet's index.
    std::erase_if(files, [](const std::string& file) { return file.ends_with(".png"); });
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
    if (load_->done == load_->files.size()) return heldProgress;
    // In whole percents, because this is shown to the player.
    return static_cast<float>(90 * load_->done / load_->files.size()) / 100;  // NOLINT(bugprone-integer-division)
}

const Scene* Scenes::advance(World& world) {
    if (!load_) return nullptr;
    Load& load = *load_;
    if (!std::exchange(load.listed, true) && load.scene->needs) load.files = filesNeededBy(*load.scene, world);
    for (int i = 0; i < filesPerFrame && load.done < load.files.size(); ++i) {
        const Texture* texture = world.assets().readAhead(load.files[load.done++]);
        if (texture && world.services().prepareTexture) world.services().prepareTexture(*texture);
    }
    if (load.done < load.files.size() || !load.allowed) return nullptr;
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
