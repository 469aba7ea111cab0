#pragma once

/// The track is a serpentine: the first aisle is centred on z = 0 and run towards +x, and each further one lies
/// `spacing` lower and is run the other way. A lane is known by the z of its centre line.
namespace trunvale::lanes {

inline constexpr float spacing = 8;
inline constexpr int mostAisles = 9;

constexpr float zOf(int aisle) {
    return static_cast<float>(1 - aisle) * spacing;
}

/// The aisle, from 1, whose centre line is exactly that z, or else 0.
constexpr int aisleAt(float lane) {
    for (int aisle = 1; aisle <= mostAisles; ++aisle) {
        if (zOf(aisle) == lane) return aisle;
    }
    return 0;
}

constexpr bool runsRight(float lane) {
    return static_cast<int>(lane / spacing) % 2 == 0;
}

/// +1 or -1.
constexpr float directionOf(float lane) {
    return runsRight(lane) ? 1.0F : -1.0F;
}

/// What the ranking sorts by: the smallest leads.
constexpr float progressKey(float lane, float x) {
    return lane * 1000 - directionOf(lane) * x;
}

}  // namespace trunvale::lanes
