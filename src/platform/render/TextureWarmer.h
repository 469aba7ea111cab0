#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

/// When it starts, it has the host load the textures of all that has been made from templates, so that nothing stalls
/// a frame later by coming into view.
class TextureWarmer : public Component {
public:
    void onStart() override;
};

}  // namespace trunvale
