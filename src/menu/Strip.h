#pragma once

#include "platform/core/Ref.h"

namespace trunvale {

class Object;

/// Pages that lie side by side in one object, which slides to the current one.
class Strip {
public:
    static constexpr float pageWidth = 1920;

    /// Counted from 1.
    int page() const { return paginaActual; }
    void turnTo(int page);
    /// Back to the first page, at once.
    void rewind();
    void slide(float dt);

    Ref<Object> object;
    int numeroDePagines = 0;
    /// The share of the remaining way that it covers in a second.
    float velocitatCanviPagina = 5;

private:
    int paginaActual = 1;
    bool canviDePagina = false;
};

}  // namespace trunvale
