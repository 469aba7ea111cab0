#include "scenes/Game.h"

#include "platform/scene/World.h"
#include "scenes/LogoScene.h"
#include "store/SceneNames.h"

namespace trunvale {

void startGame(World& world) {
    world.scenes().add({logoScene, buildLogoScene});
    world.scenes().load(logoScene);
}

}  // namespace trunvale
