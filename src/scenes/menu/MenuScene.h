#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scenes.h"

namespace trunvale {

class Object;

void buildMenuScene(Object& scene);
/// What is read ahead behind the logo.
std::vector<std::string> menuSceneNeeds(World& world);
/// The pictures of the characters, taken behind the logo too.
std::vector<Scene::Work> menuSceneAhead(World& world);

}  // namespace trunvale
