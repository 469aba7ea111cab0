#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace trunvale {

/// Shows the picture that goes with the guide's words. Its object carries the puppet "guide/support".
class ImatgeSoportController : public Component {
public:
    /// An unknown picture leaves the panel empty.
    void ActualitzarImatgeSoport(std::string_view nomEstat) const;
};

}  // namespace trunvale
