#pragma once

#include "platform/physics/Body.h"
#include "rivals/AisleFigure.h"

namespace trunvale {

/// The employee who carries a box to and fro across her aisle. The player knows her by her tag, and bounces off.
class EmployeeWomanController : public Component {
public:
    AisleFigure figure{*this};
    /// She stands idle at the checkout.
    bool estaAlCaixer = false;
    /// She needs one only if she walks.
    Ref<Body> myRigidbody;

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;

private:
    static constexpr float velocitatEnZ = 5;

    float direccioEnZ = 1;
    /// Where she turns back.
    float puntMesAltEmployee = 0, puntMesBaixEmployee = 0;
};

}  // namespace trunvale
