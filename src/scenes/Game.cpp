/*
 * Registers the three scenes by name, each with its builder, and then loads the logo, which has to
 * be registered before it is asked for.
 */
#include "scenes/Game.h"

#include "platform/scene/World.h"
#include "scenes/LogoScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/race/RaceScene.h"
#include "store/SceneNames.h"

namespace trunvale {

void startGame(World& world) {
    world.scenes().add({logoScene, buildLogoScene});
    world.scenes().add({menuScene, buildMenuScene, menuSceneNeeds, menuSceneAhead});
    world.scenes().add({raceScene, buildRaceScene, raceSceneNeeds, raceSceneAhead});
    world.scenes().load(logoScene);
}

}  // namespace trunvale
