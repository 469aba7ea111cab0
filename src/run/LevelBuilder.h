#pragma once

#include "platform/core/Math.h"

namespace trunvale {

/// What the racers ask of whoever built the level. They find it by this type.
class LevelBuilder {
public:
    /// Where the player is set down at the finish.
    virtual Vec3 DemanarPosicioCarregarMeta() const = 0;
    /// The x of the end wall.
    virtual float DemanarPosicioParetFinal() const = 0;
    /// Restarts the recycling of the shelves, after the player has turned round.
    virtual void ActualitzarIteracioEstanteries() = 0;

protected:
    ~LevelBuilder() = default;
};

}  // namespace trunvale
