#pragma once

#include <string>

#include "platform/files/Assets.h"
#include "platform/scene/World.h"

namespace trunvale {

/// The game without picture or sound, played as a new player plays it from the logo through the menu's opening and
/// into the first race, in a world and a data folder of its own. The page plays one in a worker ahead of the player,
/// for a browser that compiles each function of the program as it is first called: what it compiles serves every
/// copy of the program, so the real game finds the code of those scenes compiled, and does not stop for it.
class Rehearsal {
public:
    enum class Turn { Going, Waiting, Over };

    Rehearsal(std::string assetsFolder, std::string dataFolder);

    /// For a host that delivers the assets while the game runs.
    Assets& assets() { return assets_; }
    const std::string& scene() { return world_.scenes().current(); }

    /// Runs one frame. Waiting, the game can do nothing more until more files arrive.
    Turn frame();

private:
    /// Presses the first of the buttons on a new player's way that is within reach, if it is time to.
    void pressOnwards();

    Assets assets_;
    World world_;
    int framesInScene_ = 0;
    bool pressing_ = false;
};

}  // namespace trunvale
