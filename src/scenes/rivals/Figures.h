#pragma once

#include "level/NivellManager.h"

namespace trunvale {

/// Those who stand about in the aisles.
void giveFigures(NivellManager& builder);

/// The two employees as they stand idle at a till.
void buildCashierMan(Object& root);
void buildCashierWoman(Object& root);

}  // namespace trunvale
