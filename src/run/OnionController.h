#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace trunvale {

/// Poses the guide. Its object carries the puppet "guide/onion".
class OnionController : public Component {
public:
    /// An independent onion takes this pose whenever it appears.
    bool independent = false;
    std::string estatQueTeIndependent;

    /// An unknown pose hides him.
    void ActualitzarOnion(std::string_view nomEstat) const;

    void onEnable() override;
};

}  // namespace trunvale
