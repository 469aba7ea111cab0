#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scenes.h"

namespace trunvale {

class Object;

void buildRaceScene(Object& scene);
/// What a race is worth reading ahead while it loads.
std::vector<std::string> raceSceneNeeds(World& world);
/// The rows of props, read ahead too.
std::vector<Scene::Work> raceSceneAhead(World& world);

}  // namespace trunvale
