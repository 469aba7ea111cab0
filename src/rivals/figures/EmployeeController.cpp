/*
 * Sets up a figure that falls on contact with the player, switches off when left behind, and lays
 * floor patches on request.
 */
#include "rivals/figures/EmployeeController.h"

namespace trunvale {
namespace {

constexpr float firstPatch = 3.5F;
constexpr float patchLength = 6.3F;

}  // namespace

void EmployeeController::onCreate() {
    figure.start();
    if (estaAlCaixer) figure.myAnimator->play("employee_animIdle");
}

void EmployeeController::onStep(float /*dt*/) {
    if (figure.isLeftBehind()) figure.switchOff();
}

void EmployeeController::onEnter(Object& other) {
    if (other.tag() == tags::player) figure.myAnimator->setTrigger("caigudaTrigger");
}

void EmployeeController::NumeroZonesFregatQueCrea(int numFregats) {
    for (int i = 0; i < numFregats; ++i) {
        // Three patches lie at distances 3.5, 9.8 and 16.1, on the negative side if the lane runs
        // that way. A count of zero or less lays none.
        const float ahead = firstPatch + patchLength * static_cast<float>(i);
        Object& patch = world().create(fregatPrefab, figure.position() + Vec3{figure.laneDirection() * ahead, 0, 0});
        if (figure.laneDirection() < 0) patch.setLocalRotation({0, 180, 0});
    }
}

}  // namespace trunvale
