/*
 * Slides the strip towards the current page in steps that shrink as it nears, until it is close
 * enough to stop.
 */
#include "menu/Strip.h"

#include "platform/scene/Object.h"

namespace trunvale {
namespace {

constexpr float closeEnough = 0.01F;

}  // namespace

void Strip::headForPage() {
    // Pages lie to the right, so the strip moves left: page 3 is at -3840.
    targetPositionX = -pageWidth * static_cast<float>(paginaActual - 1);
    canviDePagina = true;
}

void Strip::rewind() {
    paginaActual = 1;
    targetPositionX = 0;
    canviDePagina = false;
    object->setLocalPosition(Vec3{0});
}

void Strip::slide(float dt) {
    if (!canviDePagina) return;
    object->setLocalPosition(approach(object->localPosition(), Vec3{targetPositionX, 0, 0}, velocitatCanviPagina * dt));
    canviDePagina = std::abs(object->localPosition().x - targetPositionX) > closeEnough;
}

}  // namespace trunvale
