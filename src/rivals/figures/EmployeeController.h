#pragma once

#include "rivals/AisleFigure.h"

namespace trunvale {

/// The employee with the mop. The floor that he has wetted speeds the player up; he himself only falls over.
class EmployeeController : public Component {
public:
    AisleFigure figure{*this};
    /// He stands idle at the checkout.
    bool estaAlCaixer = false;
    Template fregatPrefab;

    /// Lays that many wet patches ahead of him, end to end.
    void NumeroZonesFregatQueCrea(int numFregats);

    /// He sets himself up at once, since the level builder asks for the patches as soon as it has made him.
    void onCreate() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
};

}  // namespace trunvale
