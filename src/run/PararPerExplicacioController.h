#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace trunvale {

/// Stops the race for the guide, once, when the player runs into it.
class PararPerExplicacioController : public Component {
public:
    /// The key of the first page.
    std::string explicacio;

    void onEnter(Object& other) override;
};

}  // namespace trunvale
