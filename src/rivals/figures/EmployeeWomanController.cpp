/*
 * Walks her between two z limits, which onStart centres on the lane and props can then only pull
 * inwards. At the checkout onStep returns early, so myRigidbody is not touched.
 */
#include "rivals/figures/EmployeeWomanController.h"

#include "run/ObstacleController.h"

namespace trunvale {

void EmployeeWomanController::onStart() {
    constexpr float reach = 2.5F;
    // Unlike the others, she faces the oncoming racers.
    figure.start(1);
    puntMesAltEmployee = figure.lineaActual + reach;
    puntMesBaixEmployee = figure.lineaActual - reach;
    if (estaAlCaixer) figure.myAnimator->play("employeeWoman_animIdle");
}

void EmployeeWomanController::onStep(float dt) {
    if (estaAlCaixer) return;
    const Vec3 at = figure.position();
    myRigidbody->moveTo(at + Vec3{0, 0, velocitatEnZ * direccioEnZ * dt});
    // Passing a limit sets the direction instead of flipping it, so a step that is still outside
    // cannot turn her away again.
    if (at.z > puntMesAltEmployee) {
        direccioEnZ = -1;
    } else if (at.z < puntMesBaixEmployee) {
        direccioEnZ = 1;
    }
}

void EmployeeWomanController::onEnter(Object& other) {
    if (other.tag() != tags::obstacle) return;
    const auto& prop = other.get<ObstacleController>();
    const float low = prop.DemanarPuntMesBaixObjecte();
    const float high = prop.DemanarPuntMesAltObjecte();
    if (figure.position().z > high) {
        // With the line at 10 the limits are 7.5 and 12.5; a prop from 8 to 9 below her raises the
        // lower one to 9. If her z is within the prop, neither changes.
        puntMesBaixEmployee = std::max(puntMesBaixEmployee, high);
    } else if (figure.position().z < low) {
        puntMesAltEmployee = std::min(puntMesAltEmployee, low);
    }
}

}  // namespace trunvale
