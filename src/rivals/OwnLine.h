#pragma once

#include "platform/scene/Object.h"

namespace trunvale {

/// A runner's place across the aisle: it keeps to a line of its own, and leaves it only to get round a prop.
/// What a stay in a prop's volume decides is used by the next step, which ends by clearing `estaEsquivantObstacle`.
struct OwnLine {
    /// The lowest and the highest z of a runner's body, from its position.
    static constexpr float puntBaix = -0.1F, puntAlt = 0.5F;

    float lineaPropia = 0;
    float returnSpeed = 15;
    /// How far below a prop a downward dodge goes on.
    float clearanceBelow = 0;
    float velocitatEsquivarObstacle = 0;
    bool estaEsquivantObstacle = false;

    /// Heads back for the line, unless it is beside a prop. True if it is on the line already.
    bool headBack(float z);
    /// True if the prop is in the way.
    bool dodge(const Object& prop, float z);
    static bool isInTheWay(const Object& prop, float z);
};

}  // namespace trunvale
