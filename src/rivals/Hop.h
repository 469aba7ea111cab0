#pragma once

#include "platform/render/Figure.h"
#include "rivals/Rival.h"

namespace trunvale {

/// For those who jump over props and do not go round them. Only their figure leaves the floor.
class Hop {
public:
    /// Set in every step that it spends over a prop.
    bool estaSaltant = false;

    void step(const Rival& rival, float dt) {
        if (estaSaltant) {
            posicioEnY = posicioEnY < alturaSalt ? posicioEnY + velocitatSalt * dt : alturaSalt;
        } else {
            posicioEnY = posicioEnY > 0 ? posicioEnY - velocitatSalt * dt : 0;
        }
        if (rival.facing->localPosition().y != posicioEnY) {
            rival.facing->setLocalPosition({0, posicioEnY, 0});
            rival.myAnimator->object().figure()->order = static_cast<int>(orderPerHeight * posicioEnY);
        }
        estaSaltant = false;
    }

private:
    static constexpr float alturaSalt = 0.5F, velocitatSalt = 15;
    /// Most props are higher than the hop, so the figure is brought forward to be seen on top of them.
    static constexpr float orderPerHeight = 260;

    float posicioEnY = 0;
};

}  // namespace trunvale
