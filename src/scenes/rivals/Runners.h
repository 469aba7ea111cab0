#pragma once

#include "level/NivellManager.h"

namespace trunvale {

/// The ten runners, their evolved forms and their intro doubles.
void giveRunners(NivellManager& builder);

}  // namespace trunvale
