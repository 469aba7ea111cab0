#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace trunvale {

class Data;
class Object;

/// Adds a panel's settings, figures, props and sound effects, from back to front.
void addThings(Object& stage, const Data& things);

/// Reads a point that is written with y down, as `otherwise` is, and gives it with y up.
Vec2 pointOf(const Data& table, std::string_view key, Vec2 otherwise = Vec2{0});

}  // namespace trunvale
