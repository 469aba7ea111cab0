#pragma once

#include <string>
#include <vector>

namespace trunvale {

class Object;
class World;

void buildRaceScene(Object& scene);
/// What a race is worth reading ahead while it loads.
std::vector<std::string> raceSceneNeeds(World& world);

}  // namespace trunvale
