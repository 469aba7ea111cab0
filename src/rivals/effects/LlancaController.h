#pragma once

#include "run/ProtagonistaController.h"

namespace trunvale {

/// The cannibal's spear. It keeps above the player along the aisle, and falls on the z where it first saw them.
class LlancaController : public Component {
public:
    /// An event of its fall.
    void LlancaAlTerra() { jaEstaAlTerra = true; }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;

private:
    Ref<ProtagonistaController> myPlayer;
    float posicioEnZCaiguda = 0;
    bool jaEstaAlTerra = false;
};

}  // namespace trunvale
