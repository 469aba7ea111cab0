#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class ProtagonistaController;

/// The tomato barrage: it keeps ahead of the player until the tomatoes land.
class TomatesController : public Component {
public:
    float offsetAlProtagonista = 6;

    void AturarTomates() { aturades = true; }

    void onStart() override;
    void onFrame(float dt) override;

private:
    Ref<ProtagonistaController> myPlayer;
    bool aturades = false;
};

}  // namespace trunvale
