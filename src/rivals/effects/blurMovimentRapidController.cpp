/*
 * Re-aims an object from the player towards a stored point at each step, while its y scale shrinks
 * until it is removed. DonarPosicioThief must come before onStart, or the first aim is at the
 * origin.
 */
#include "rivals/effects/blurMovimentRapidController.h"

#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr float height = 0.34F;
constexpr float velocitatScaleBlur = 12;

}  // namespace

void blurMovimentRapidController::onStart() {
    myPlayer = world().find<ProtagonistaController>();
    aim();
}

void blurMovimentRapidController::onStep(float dt) {
    aim();
    const Vec3 scale = object().localScale();
    // Tested before shrinking, so removal comes a step after the scale runs out. A scale of 1
    // lasts about 1/12 of a second.
    if (scale.y <= 0) {
        object().remove();
        return;
    }
    object().setLocalScale({scale.x, scale.y - velocitatScaleBlur * dt, scale.z});
}

/// Its picture hangs down its y axis, which is laid along the line to the thief.
void blurMovimentRapidController::aim() const {
    const Vec3 player = myPlayer->object().position();
    object().setPosition({player.x, height, player.z});
    const Vec3 way = posicioThief - object().position();
    const float heading = std::atan2(way.x, way.z) / radians(1);
    const float dip = std::atan2(-way.y, std::hypot(way.x, way.z)) / radians(1);
    // The angles are in degrees: for way (3, 0, 0) the heading is 90 and the dip 0, giving (90,
    // 270, 0).
    object().setLocalRotation({90 - dip, heading + 180, 0});
}

}  // namespace trunvale
