/*
 * Runs the game at the caller's pace: waiting, opening a scene, tapping and finishing a race all
 * come down to calls of frame(). A tap goes from an action's name to a control, then to a fraction
 * of the screen, and back to a touch in the world's input. Pictures show what the last frame left.
 */
#include "driver/Session.h"

#include <cstdlib>
#include <filesystem>

#include "driver/Offscreen.h"
#include "platform/files/Files.h"
#include "platform/ui/Label.h"
#include "run/PartidaManager.h"
#include "scenes/Game.h"
#include "store/SceneNames.h"

namespace trunvale {
namespace {

// Differs from the autopilot's fingers, which are numbered 100 to 102, so a tap leaves those where
// they are.
constexpr int tappingFinger = 90;

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "trunvale-XXXXXX") {
    if (!mkdtemp(path_.data())) throw Error("cannot make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure there and does not throw, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Assets& threadAssets() {
    thread_local Assets assets(assetsBesideProgram());
    return assets;
}

Session::Session(SessionOptions options) {
    // If no data folder is given, emplace() makes the temporary one here. It is declared before
    // world_, so it is removed after the world is gone.
    world_ = std::make_unique<World>(Services{
        .assets = options.assets ? options.assets : &threadAssets(),
        .audio = options.audio,
        .dataFolder = options.dataFolder.empty() ? temporary_.emplace().path() : options.dataFolder,
        .seed = options.seed,
        .log = std::move(options.log),
        .wallClock = std::move(options.wallClock),
        .prepareTexture = std::move(options.prepareTexture),
    });
    world_->screenSize = options.screen;
    startGame(*world_);
    frame();
}

Session::~Session() {
    // It lifts its fingers as it goes, and needs the world for that.
    pilot = nullptr;
}

void Session::frame(float seconds) {
    if (pilot) pilot();
    world_->runFrame(seconds);
}

void Session::wait(float seconds) {
    for (long left = framesIn(seconds); left > 0; --left) frame();
}

bool Session::waitUntil(const std::function<bool()>& condition, float atMostSeconds) {
    // The condition is tested before each frame and once after the last: 1 s allows 60 frames and
    // 61 tests, and 0 s a single test.
    for (long left = framesIn(atMostSeconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Session::open(const std::string& scene) {
    world_->scenes().load(scene);
    world_->changeScene();
    frame();
}

void Session::race(int chapter, int level) {
    // Both choices are stored before open(), which already runs a frame of the race scene.
    store().capitolTriat = chapter;
    store().nivellTriat = level;
    open(raceScene);
}

bool Session::finish(float atMostSeconds) {
    // The race may go away while frames run. That ends the wait too, and the answer is then false.
    const Ref<PartidaManager> race = world_->tryFind<PartidaManager>();
    if (!race) throw Error("there is no race");
    const auto isOver = [&] { return race && (race->hasFinished() || race->isWasted()); };
    waitUntil([&] { return !race || isOver(); }, atMostSeconds);
    return isOver();
}

std::optional<Vec2> Session::placeOf(std::string_view action, const Control::Argument& argument) {
    for (const auto& [control, area] : reachableControls(*world_)) {
        // A default argument matches any control with the action, and the first one found wins.
        if (control->action == action && (argument == Control::Argument{} || argument == control->argument)) {
            return area.centre() / world_->screenSize;
        }
    }
    return {};
}

void Session::tap(std::string_view action, const Control::Argument& argument) {
    const auto place = placeOf(action, argument);
    if (!place) throw Error("nothing within reach does " + std::string(action));
    touch(tappingFinger, *place);
    frame();
    lift(tappingFinger);
    frame();
}

std::optional<std::string> Session::label(std::string_view name) {
    for (const ShownLabel& shown : shownLabels(*world_)) {
        if (shown.label->object().name() == name) return shown.label->plainText();
    }
    return {};
}

Offscreen& Session::screen() {
    const Vec2 size = world_->screenSize;
    // The size is fixed by the first call; a later change of screenSize does not reach this
    // framebuffer.
    if (!screen_)
        screen_ = std::make_unique<Offscreen>(world_->assets(), static_cast<int>(size.x), static_cast<int>(size.y));
    return *screen_;
}

void Session::shot(const std::string& path) {
    screen().gpu().draw(*world_);
    screen().writePng(path);
}

}  // namespace trunvale
