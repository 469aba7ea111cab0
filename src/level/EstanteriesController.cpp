#include "level/EstanteriesController.h"

#include "level/NivellManager.h"
#include "platform/scene/World.h"
#include "run/CameraController.h"
#include "run/Lanes.h"
#include "run/ProtagonistaController.h"

namespace trunvale {
namespace {

constexpr float leap = 2 * EstanteriesController::groupLength;
/// A group that is this far behind the camera is out of view, and so is the place that it leaps to.
constexpr float outOfView = 10;
/// Of an aisle's length, what the two groups and the turning room at both ends take up.
constexpr float coveredAtOnce = 50;
constexpr float leftBehindInZ = 15.76F;
constexpr float twoAisles = 2 * lanes::spacing;

}  // namespace

void EstanteriesController::onStart() {
    myCamera = world().find<CameraController>();
    myPlayer = world().find<ProtagonistaController>();
    const float wall = world().find<NivellManager>().posicioEnXParetFinal;
    posicioInicialEstanteriaEnX = object().position().x;
    posicioFinalEstanteriaEnX = posicioInicialEstanteriaEnX + wall - coveredAtOnce;
    iteracionsMaximes = (wall - coveredAtOnce) / leap;
}

void EstanteriesController::onFrame(float /*dt*/) {
    const Vec3 camera = myCamera->object().position();
    if (const float by = leapAlongAisle(camera.x); by != 0) {
        const Vec3 at = object().position();
        object().setPosition({at.x + by, 0, at.z});
        ++iteracio;
    }
    if (const Vec3 at = object().position(); at.z - camera.z > leftBehindInZ) {
        object().setPosition({at.x, 0, at.z - twoAisles});
    }
}

float EstanteriesController::leapAlongAisle(float cameraX) const {
    const auto made = static_cast<float>(iteracio);
    if (made >= iteracionsMaximes) return 0;
    const float direccio = myPlayer->DemanarDireccioProtagonista();
    if (direccio > 0 && cameraX >= posicioInicialEstanteriaEnX + groupLength + outOfView + leap * made) return leap;
    if (direccio < 0 && cameraX <= posicioFinalEstanteriaEnX - outOfView - leap * made) return -leap;
    return 0;
}

}  // namespace trunvale
