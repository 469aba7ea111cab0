#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "platform/ui/Control.h"
#include "platform/ui/Input.h"
#include "platform/ui/Inspection.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {

class Offscreen;

/// A folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The assets beside the program, read once for all the games of one thread.
Assets& threadAssets();

struct SessionOptions {
    /// Empty for a fresh temporary one.
    std::string dataFolder;
    std::uint64_t seed = 1;
    Vec2 screen{1280, 720};
    Audio* audio = nullptr;
    std::function<void(Severity, std::string_view)> log = [](Severity, std::string_view) {};
    std::function<std::uint64_t()> wallClock = localTicks;
    /// Hears of each texture that the game would have the host load ahead of its use.
    std::function<void(const Texture&)> prepareTexture;
    /// The thread's own unless given, as for a game whose files are to arrive while it runs.
    Assets* assets = nullptr;
};

/// The real game without a window, in which time passes only on request. It begins on the logo, one frame in.
/// Screen positions are fractions of the screen, from its bottom left.
class Session {
public:
    static constexpr float frameSeconds = 1.0F / 60;
    static long framesIn(float seconds) { return std::lround(seconds / frameSeconds); }

    explicit Session(SessionOptions options = {});
    ~Session();

    World& world() { return *world_; }
    DadesGuardadesManager& store() { return world_->find<DadesGuardadesManager>(); }
    const std::string& scene() { return world_->scenes().current(); }

    void frame(float seconds = frameSeconds);
    void wait(float seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    bool waitUntil(const std::function<bool()>& condition, float atMostSeconds);
    /// Loads the scene and runs its first frame.
    void open(const std::string& scene);
    void race(int chapter, int level);
    /// Runs frames until the race is finished or wasted, and tells whether it was in time.
    bool finish(float atMostSeconds);

    void touch(int finger, Vec2 position) { world_->input().touch(finger, position * world_->screenSize); }
    void lift(int finger) { world_->input().lift(finger); }
    /// The centre of the control that a touch would reach and that has that action, and that argument if one is given.
    std::optional<Vec2> placeOf(std::string_view action, const Control::Argument& argument = {});
    /// Touches that control for a frame and lifts again. It is an Error if there is none.
    void tap(std::string_view action, const Control::Argument& argument = {});
    /// The plain text of the showing label of that name.
    std::optional<std::string> label(std::string_view name);

    /// Opens the graphics context when first needed.
    Offscreen& screen();
    void shot(const std::string& path);

    /// Called before each frame, to move fingers.
    std::function<void()> pilot;

private:
    std::optional<TemporaryFolder> temporary_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Offscreen> screen_;
};

}  // namespace trunvale
