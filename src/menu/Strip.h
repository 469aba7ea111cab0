#pragma once

#include "platform/core/Ref.h"

namespace trunvale {

class Object;

/// Pages that lie side by side in one object, which slides to the current one.
class Strip {
public:
    static constexpr float pageWidth = 1920;

    /// Sets off towards `paginaActual`.
    void headForPage();
    /// Back to the first page, at once.
    void rewind();
    void slide(float dt);

    Ref<Object> object;
    int numeroDePagines = 0;
    /// Counted from 1.
    int paginaActual = 1;
    /// The share of the remaining way that it covers in a second.
    float velocitatCanviPagina = 5;

private:
    float targetPositionX = 0;
    bool canviDePagina = false;
};

}  // namespace trunvale
