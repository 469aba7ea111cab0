#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

/// Marks an object as a part of the building.
class Construc : public Component {};

}  // namespace trunvale
