#pragma once

#include "platform/scene/Object.h"

namespace trunvale {

/// For those who jump over props and do not go round them. Only their figure leaves the floor.
class Hop {
public:
    /// Set in every step that it spends over a prop.
    bool estaSaltant = false;

    void step(Object& figure, float dt) {
        if (estaSaltant) {
            posicioEnY = posicioEnY < alturaSalt ? posicioEnY + velocitatSalt * dt : alturaSalt;
        } else {
            posicioEnY = posicioEnY > 0 ? posicioEnY - velocitatSalt * dt : 0;
        }
        if (figure.localPosition().y != posicioEnY) figure.setLocalPosition({0, posicioEnY, 0});
        estaSaltant = false;
    }

private:
    static constexpr float alturaSalt = 0.5F, velocitatSalt = 15;

    float posicioEnY = 0;
};

}  // namespace trunvale
