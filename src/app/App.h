#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/Keys.h"
#include "platform/audio/Mixer.h"
#include "platform/files/Assets.h"
#include "platform/render/Gpu.h"
#include "platform/scene/World.h"

namespace trunvale {

/// The game with its picture and its sound: all that the two hosts have in common. It needs a current graphics context.
class App {
public:
    App(std::string assetsFolder, std::string dataFolder, std::function<bool()> dataChanged = {});

    /// Runs a frame and draws it on a screen of that many pixels.
    void frame(float seconds, Vec2 screenSize);

    /// The position is in fractions of the screen from its top left, as window systems have it.
    void touch(int finger, Vec2 position);
    /// Ignored unless that finger is down, so that one that was let go does not press whatever it slides over.
    void drag(int finger, Vec2 position);
    void lift(int finger);
    void cancel(int finger);
    void setKey(Key key, bool down) { keys_.set(key, down); }
    /// Cancels every finger and key, for when their release will not be heard.
    void letGo();

    /// What a host learns of the progress, which the player is told at the next frame once the store has loaded.
    enum class News {
        /// It can keep nothing of the data folder.
        progressNotKept,
        /// It failed to keep the data folder after the save had returned.
        notSaved,
        /// It found progress that it could not read at all, and kept it aside: the player begins a new game.
        progressUnreadable,
        /// A page whose browser has no room to keep the game, which will then not start offline.
        notKeptOffline,
    };
    void tell(News news) { untold_.push_back(news); }

    /// For as long as the host runs no frames, as when the page is hidden or the window minimised. A race pauses.
    void setSuspended(bool suspended);
    void stopSounds();

    /// For a host that delivers the assets while the game runs.
    Assets& assets() { return assets_; }
    const std::string& scene() { return world_.scenes().current(); }

    /// No frame may be run between these two.
    void loseGraphics() { gpu_.reset(); }
    void restoreGraphics() { gpu_.emplace(assets_); }

private:
    Assets assets_;
    std::optional<Gpu> gpu_;
    std::unique_ptr<Mixer> mixer_;
    World world_;
    Keys keys_{world_};
    std::set<int> fingersDown_;
    std::vector<News> untold_;
};

}  // namespace trunvale
