#include "app/Rehearsal.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/ui/Control.h"
#include "platform/ui/Input.h"
#include "platform/ui/Inspection.h"
#include "scenes/Game.h"
#include "store/SceneNames.h"

namespace trunvale {
namespace {

constexpr float frameSeconds = 1.0F / 60;
// The menu's opening plays for as long before the first press, and each screen for as long before the next, as they
// would for a player who reads them.
constexpr int framesBeforePressing = 180;
constexpr int framesBetweenPresses = 120;
// Long enough for every part of the race to have started and run its routines.
constexpr int framesOfRace = 300;
// A way that has not reached the race by then is given up.
constexpr int mostFramesInMenu = 60 * 180;
constexpr int finger = 0;

// What a new player presses on the way to the first race: the onion's explanations, then the latest step first.
constexpr std::array<std::string_view, 10> onwards = {
    "ApretarBotoSeguentExplicacio",
    "ApretarBotoTancarExplicacio",
    "ApretarBotoSkipPrePartida",
    "AvancarPaginaComic",
    "SeguentConsell",
    "ApretarBotoTancar",
    "ApretarBotoNivell",
    "ApretarBotoCapitol",
    "ApretarBotoMenu_Play",
    "ApretarBotoTornarEnrere",
};

}  // namespace

Rehearsal::Rehearsal(std::string assetsFolder, std::string dataFolder)
    : assets_(std::move(assetsFolder)),
      world_({
          .assets = &assets_,
          .dataFolder = std::move(dataFolder),
          .log = [](Severity, std::string_view) {},
      }) {
    // A phone held sideways.
    world_.screenSize = {1688, 780};
    startGame(world_);
}

Rehearsal::Turn Rehearsal::frame() {
    const std::string before = scene();
    world_.runFrame(frameSeconds);
    framesInScene_ = scene() == before ? framesInScene_ + 1 : 0;
    if (scene() == raceScene && framesInScene_ >= framesOfRace) return Turn::Over;
    if (scene() == menuScene && framesInScene_ >= mostFramesInMenu) return Turn::Over;
    if (scene() == menuScene) pressOnwards();
    return world_.scenes().waitsForFiles() ? Turn::Waiting : Turn::Going;
}

void Rehearsal::pressOnwards() {
    if (std::exchange(pressing_, false)) return world_.input().lift(finger);
    const int sincePressing = framesInScene_ - framesBeforePressing;
    if (sincePressing < 0 || sincePressing % framesBetweenPresses != 0) return;
    const auto reachable = reachableControls(world_);
    for (const std::string_view action : onwards) {
        const auto found = std::find_if(reachable.begin(), reachable.end(),
                                        [&](const ReachableControl& each) { return each.control->action == action; });
        if (found == reachable.end()) continue;
        world_.input().touch(finger, found->area.centre());
        pressing_ = true;
        return;
    }
}

}  // namespace trunvale
