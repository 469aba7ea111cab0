/*
 * Declares three parameterless functions, each of which hands back a Template by value.
 */
#pragma once

#include "platform/scene/Template.h"

namespace trunvale {

Template sindriaPrefab();
Template tomatesPrefab();
Template companyPisPrefab();

}  // namespace trunvale
