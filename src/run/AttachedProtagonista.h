#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class ProtagonistaController;

/// Keeps its object on the centre line of the player's lane, level with the player and facing the same way. It catches
/// up before each step's contacts, so the zones that it carries are never a step behind or in the wrong aisle.
class AttachedProtagonista : public Component {
public:
    void onCreate() override;
    void onMovesDone() override;

private:
    Ref<ProtagonistaController> myPlayer;
    bool estaActivat = false;
};

}  // namespace trunvale
