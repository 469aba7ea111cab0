#pragma once

#include "platform/physics/Body.h"

namespace trunvale {

/// A puff of the frightened shopper's spray. It only drifts along the aisle: the player knows it by its tag.
class DesinfectantController : public Component {
public:
    /// One that is sprayed backwards also drifts the way he runs, but so slowly that it falls behind.
    void DesinfectantVaEndavant(bool endavant, bool direccioDreta);

    void onStart() override;
    void onStep(float dt) override;

private:
    Sequence TempsVidaCorrutina();

    Ref<Body> myRigidbody;
    float velocitatDesinfectant = 5;
};

}  // namespace trunvale
