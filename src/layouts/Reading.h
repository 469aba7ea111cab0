#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/files/Data.h"

// Checks that the chapter and row files share. Each failure names the file and the line.
namespace trunvale::reading {

template <class Kind, std::size_t count>
Kind kind(const Data& name, const std::array<std::string_view, count>& names) {
    const auto found = std::find(names.begin(), names.end(), name.text());
    if (found == names.end()) name.fail("unknown name '" + name.text() + "'");
    return static_cast<Kind>(found - names.begin());
}

inline int integerWithin(const Data& value, int low, int high) {
    if (value.integer() < low || value.integer() > high) {
        value.fail("expected a number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value.integer();
}

inline float positive(const Data& value) {
    if (value.number() <= 0) value.fail("expected a number above 0");
    return value.number();
}

/// A z offset from an aisle's centre line.
inline float offset(const Data& value) {
    constexpr float halfAisle = 3.5F;
    if (value.number() < -halfAisle || value.number() > halfAisle) value.fail("this z lies outside the aisle");
    return value.number();
}

inline void expectAtMost(const Data& list, std::size_t elements) {
    if (list.items().size() > elements) list.fail("expected at most " + std::to_string(elements) + " elements");
}

}  // namespace trunvale::reading
