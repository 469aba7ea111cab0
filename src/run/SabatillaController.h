#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class Body;
class ProtagonistaController;

/// A slipper, which flies the player's way for a moment.
class SabatillaController : public Component {
public:
    Ref<Object> sabatilla_direccio;
    float velocitatSabatilla = 10;

    void onStart() override;
    void onStep(float dt) override;

private:
    void CanviarDireccioSabatilla() const;
    Sequence TempsVidaCorrutina();

    Ref<ProtagonistaController> myPlayer;
    Ref<Body> myRigidbody;
};

}  // namespace trunvale
