#pragma once

#include <string>
#include <vector>

namespace trunvale {

class Object;
class World;

void buildMenuScene(Object& scene);
/// What is read ahead behind the logo.
std::vector<std::string> menuSceneNeeds(World& world);

}  // namespace trunvale
