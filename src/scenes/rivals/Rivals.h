#pragma once

#include "platform/scene/Template.h"

namespace trunvale {

class NivellManager;

/// Gives the level builder the templates of every runner, evolved form, intro double and figure in the aisle.
void giveRivalTemplates(NivellManager& builder);

/// The guard, whom the player and the happy family create.
Template securityPrefab();

}  // namespace trunvale
