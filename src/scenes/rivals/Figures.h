#pragma once

#include "level/NivellManager.h"

namespace trunvale {

/// Those who stand about in the aisles, and the spot that brings out the guard.
void giveFigures(NivellManager& builder);

}  // namespace trunvale
