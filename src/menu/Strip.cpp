#include "menu/Strip.h"

#include "platform/scene/Object.h"

namespace trunvale {
namespace {

constexpr float closeEnough = 0.01F;

}  // namespace

void Strip::turnTo(int page) {
    paginaActual = page;
    canviDePagina = true;
}

void Strip::rewind() {
    paginaActual = 1;
    canviDePagina = false;
    object->setLocalPosition(Vec3{0});
}

void Strip::slide(float dt) {
    if (!canviDePagina) return;
    const Vec3 target{-pageWidth * static_cast<float>(paginaActual - 1), 0, 0};
    object->setLocalPosition(approach(object->localPosition(), target, velocitatCanviPagina * dt));
    canviDePagina = std::abs(object->localPosition().x - target.x) > closeEnough;
}

}  // namespace trunvale
