#pragma once

#include "platform/ui/Label.h"
#include "store/Character.h"

namespace trunvale {

/// Lists the characters' purses each time its tab is opened.
class PestanyaMonedes : public Component {
public:
    void onEnable() override;

    /// The flatmate has none.
    PerCharacter<Ref<Label>> monedes;
};

}  // namespace trunvale
