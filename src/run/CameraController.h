#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

class ProtagonistaController;

/// Keeps the view a little ahead of the player, glides over to the next aisle, and closes in at the finish.
class CameraController : public Component {
public:
    /// Its sign follows the player's direction.
    float offsetRespecteAlPersonatge = 2.8F;
    /// From the lane's centre line.
    float posicioNormalCameraEnZ = -8.26F;
    float smoothingCameraX = 5;
    float smoothingCameraZ = 30;
    float smoothingZoom = 15;

    void CanviarCameraDeLinea(float lineaActual);
    void CameraJaEstaRecolocada() { estaCanviantDeLinea = false; }
    void CanviDireccioProtagonista(float direccioProta);
    /// For good.
    void ParemLaCamera() { estaParada = true; }
    void ZoomCamera();

    void onCreate() override;
    void onFrame(float dt) override;

private:
    void follow(float dt);
    void zoom(float dt);

    Ref<ProtagonistaController> myPlayer;
    float posicioTargetCameraEnZ = 0;
    Vec3 posicioTargetZoom{0};
    bool estaCanviantDeLinea = false;
    bool estaParada = false;
    bool estaFentZoom = false;
};

}  // namespace trunvale
