#pragma once

#include "run/ProtagonistaController.h"

namespace trunvale {

/// The streak of the thief's jump: it points from the player back to where he stood, and shrinks to nothing.
class blurMovimentRapidController : public Component {
public:
    void DonarPosicioThief(const Vec3& posicioThiefDemanada) { posicioThief = posicioThiefDemanada; }

    void onStart() override;
    void onStep(float dt) override;

private:
    void aim() const;

    Ref<ProtagonistaController> myPlayer;
    Vec3 posicioThief{0};
};

}  // namespace trunvale
