#pragma once

#include "driver/Session.h"

namespace trunvale {

/// An empty world with the real assets, for what needs none of the game's scenes.
struct Stage {
    std::vector<std::string> logged, errors;
    TemporaryFolder folder;
    /// What the host answers when the data folder has changed: a browser's storage may not keep it.
    bool hostKeeps = true;
    World world{
        {.assets = &threadAssets(),
         .dataFolder = folder.path(),
         .log = [this](Severity severity,
                       std::string_view line) { (severity == Severity::Error ? errors : logged).emplace_back(line); },
         .dataChanged = [this] { return hostKeeps; }}};

    /// Makes an object as a template would.
    Object& make(std::function<void(Object&)> build, Vec3 position = Vec3{0}) {
        return world.create({"made", std::move(build)}, position);
    }
    void frames(int count, float seconds = 1.0F / 60) {
        for (; count > 0; --count) world.runFrame(seconds);
    }
    void wait(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
};

}  // namespace trunvale
