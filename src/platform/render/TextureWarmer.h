#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class Object;

/// Has the host load the textures of what `object` and all below it show, whether they are switched on or not.
void prepareTextures(World& world, const Object& object);

/// When it starts, it has the host load the textures of all that has been made from templates, so that nothing stalls
/// a frame later by coming into view.
class TextureWarmer : public Component {
public:
    void onStart() override;
};

}  // namespace trunvale
