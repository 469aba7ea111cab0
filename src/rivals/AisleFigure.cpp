/*
 * Places a standing rival in the lane that its z picks, and faces it accordingly.
 */
#include "rivals/AisleFigure.h"

namespace trunvale {

void AisleFigure::start(float facingOnOddLanes) {
    findRace();
    lineaActual = SaberLinia(owner_.object().position().z);
    if (!lanes::runsRight(lineaActual)) face(facingOnOddLanes);
}

bool AisleFigure::meetWeapon(Object& other) const {
    return fallToWeapon(other, other.tag() == tags::sabatilla ? laneDirection() : 1);
}

float AisleFigure::SaberLinia(float z) {
    constexpr int lastAisle = 11;
    // Lanes descend in z, so the first whose lower border lies below z is the one.
    for (int aisle = 1; aisle <= lastAisle; ++aisle) {
        if (z > lanes::zOf(aisle) - lanes::spacing / 2) return lanes::zOf(aisle);
    }
    return 0;
}

}  // namespace trunvale
