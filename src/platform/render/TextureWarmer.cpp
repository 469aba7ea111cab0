/*
 * Gathers the textures behind the sprites and images of an object tree and asks the world's
 * `prepareTexture` service to load them. Both ways in, for one branch or for all instances,
 * collect into a set first, so a texture that many objects share is asked for once a call.
 */
#include "platform/render/TextureWarmer.h"

#include <set>

#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace trunvale {
namespace {

const Picture* pictureOf(const Object& object) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(object.graphic())) return sprite->picture;
    if (const auto* image = dynamic_cast<const Image*>(object.graphic())) return image->picture;
    return nullptr;
}

// The pointer checks let an object without a graphic, a graphic without a picture, or a picture
// without a texture add nothing, while the walk still goes on to its children.
void collect(const Object& object, std::set<const Texture*>& textures) {
    const Picture* picture = pictureOf(object);
    if (picture && picture->texture) textures.insert(picture->texture);
    for (const auto& child : object.children()) collect(*child, textures);
}

void prepareAll(World& world, const std::set<const Texture*>& textures) {
    const auto& prepare = world.services().prepareTexture;
    // With no such service set, warming does nothing.
    if (!prepare) return;
    for (const Texture* texture : textures) prepare(*texture);
}

}  // namespace

void prepareTextures(World& world, const Object& object) {
    std::set<const Texture*> textures;
    collect(object, textures);
    prepareAll(world, textures);
}

void TextureWarmer::onStart() {
    std::set<const Texture*> textures;
    for (const Object* made : world().instances()) collect(*made, textures);
    prepareAll(world(), textures);
}

}  // namespace trunvale
