#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class CameraController;
class ProtagonistaController;

/// Four groups of shelves stand in for all the shop's: each leaps over its neighbour once the camera has passed it.
class EstanteriesController : public Component {
public:
    static constexpr float groupLength = 20;

    void onStart() override;
    void onFrame(float dt) override;

    /// The leaps along the aisle since the player last turned.
    int iteracio = 0;

private:
    float leapAlongAisle(float cameraX) const;

    Ref<CameraController> myCamera;
    Ref<ProtagonistaController> myPlayer;
    float posicioInicialEstanteriaEnX = 0;
    float posicioFinalEstanteriaEnX = 0;
    float iteracionsMaximes = 0;
};

}  // namespace trunvale
