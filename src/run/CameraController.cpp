/*
 * Places the camera from the player's drawn position in each frame, then eases it towards a zoom
 * point if a zoom is on. The public calls mostly set targets and flags, which the next frame acts
 * on. A glide to another lane lasts until CameraJaEstaRecolocada ends it.
 */
#include "run/CameraController.h"

#include "platform/scene/World.h"
#include "run/ProtagonistaController.h"

namespace trunvale {

void CameraController::onCreate() {
    myPlayer = world().find<ProtagonistaController>();
    posicioTargetCameraEnZ = posicioNormalCameraEnZ;
}

void CameraController::onFrame(float dt) {
    // Both write the position, and following would pull x and z back in each frame, so a zoom
    // needs ParemLaCamera first.
    if (!estaParada) follow(dt);
    if (estaFentZoom) zoom(dt);
}

void CameraController::CanviarCameraDeLinea(float lineaActual) {
    estaCanviantDeLinea = true;
    // The lane is the z of its centre line: for -8 the target is -8.26 - 8 = -16.26.
    posicioTargetCameraEnZ = posicioNormalCameraEnZ + lineaActual;
}

void CameraController::CanviDireccioProtagonista(float direccioProta) {
    // Only the sign changes, so 2.8 becomes -2.8 for a player running left. Zero is ignored
    // because copysign would take it as a direction to the right.
    if (direccioProta != 0) offsetRespecteAlPersonatge = std::copysign(offsetRespecteAlPersonatge, direccioProta);
}

void CameraController::ZoomCamera() {
    estaFentZoom = true;
    // The target is fixed at the moment of the call and does not move with the player afterwards.
    posicioTargetZoom = object().position() + Vec3{2 * myPlayer->DemanarDireccioProtagonista(), -2.56F, 3};
}

void CameraController::follow(float dt) {
    const Vec3 now = object().position();
    float posicioActualCameraEnX = myPlayer->object().drawnPosition().x + offsetRespecteAlPersonatge;
    float posicioActualCameraEnZ = posicioTargetCameraEnZ;
    if (estaCanviantDeLinea) {
        posicioActualCameraEnX = approach(now.x, posicioActualCameraEnX, smoothingCameraX * dt);
        posicioActualCameraEnZ = approach(now.z, posicioActualCameraEnZ, smoothingCameraZ * dt);
    }
    object().setPosition({posicioActualCameraEnX, now.y, posicioActualCameraEnZ});
}

void CameraController::zoom(float dt) {
    object().setPosition(approach(object().position(), posicioTargetZoom, smoothingZoom * dt));
    if (magnitude(posicioTargetZoom - object().position()) < 0.00001F) estaFentZoom = false;
}

}  // namespace trunvale
