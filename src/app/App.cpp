/*
 * Stands between a host and the world. Touches, keys and news arrive between frames, and each
 * frame passes the keys and news on, runs the world, then updates the sound and draws. The sound
 * is optional and is tested for at each use, but a frame cannot be drawn without the graphics.
 */
#include "app/App.h"

#include <chrono>
#include <random>
#include <utility>

#include "platform/ui/Input.h"
#include "scenes/Game.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

void tellStore(DadesGuardadesManager& store, App::News news) {
    switch (news) {
        case App::News::progressNotKept: store.warnProgressNotKept(); break;
        case App::News::notSaved: store.warnNotSaved(); break;
        case App::News::progressUnreadable: store.warnProgressUnreadable(); break;
        case App::News::notKeptOffline: store.warnNotKeptOffline(); break;
    }
}

}  // namespace

// The members are built in the order the header declares them, so the assets must stay ahead of
// the graphics, the mixer and the world. The texture callback looks up gpu_ at each call, and so
// finds the new one after restoreGraphics.
App::App(std::string assetsFolder, std::string dataFolder, std::function<bool()> dataChanged)
    : assets_(std::move(assetsFolder)),
      gpu_(std::in_place, assets_),
      mixer_(Mixer::open(assets_, alcOpenDevice(nullptr))),
      world_({
          .assets = &assets_,
          .audio = mixer_.get(),
          .dataFolder = std::move(dataFolder),
          .seed = std::random_device{}(),
          .dataChanged = std::move(dataChanged),
          .prepareTexture = [this](const Texture& texture) { gpu_->prepare(texture); },
      }) {
    startGame(world_);
}

void App::frame(float seconds, Vec2 screenSize) {
    const auto began = std::chrono::steady_clock::now();
    world_.screenSize = glm::max(screenSize, Vec2{1});
    keys_.moveFingers();
    world_.runFrame(seconds);
    // The store is made with the first scene, and told once it has loaded.
    if (auto* store = untold_.empty() ? nullptr : world_.tryFind<DadesGuardadesManager>()) {
        // The list is emptied before the telling, so no news is told twice.
        for (const News news : std::exchange(untold_, {})) tellStore(*store, news);
    }
    if (mixer_) mixer_->update(began);
    gpu_->draw(world_, began);
}

void App::touch(int finger, Vec2 position) {
    fingersDown_.insert(finger);
    // The host's y grows downwards and the world's upwards: on a screen of 800 by 600, {0.25,
    // 0.25} becomes {200, 450}.
    world_.input().touch(finger, Vec2{position.x, 1 - position.y} * world_.screenSize);
}

void App::drag(int finger, Vec2 position) {
    if (fingersDown_.contains(finger)) touch(finger, position);
}

void App::lift(int finger) {
    fingersDown_.erase(finger);
    world_.input().lift(finger);
}

void App::cancel(int finger) {
    fingersDown_.erase(finger);
    world_.input().cancel(finger);
}

void App::letGo() {
    fingersDown_.clear();
    world_.input().cancelAll();
    keys_.releaseAll();
}

void App::setSuspended(bool suspended) {
    if (suspended) {
        letGo();
        keys_.pauseRace();
    }
    if (mixer_) mixer_->setSuspended(suspended);
}

void App::stopSounds() {
    if (mixer_) mixer_->stopSounds();
}

}  // namespace trunvale
