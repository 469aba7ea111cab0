#include "platform/render/TextureWarmer.h"

#include <set>

#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

void collect(const Object& object, std::set<const Texture*>& textures) {
    const auto* sprite = dynamic_cast<const Sprite*>(object.graphic());
    if (sprite && sprite->picture && sprite->picture->texture) textures.insert(sprite->picture->texture);
    for (const auto& child : object.children()) collect(*child, textures);
}

}  // namespace

void TextureWarmer::onStart() {
    const auto& prepare = world().services().prepareTexture;
    if (!prepare) return;
    std::set<const Texture*> textures;
    for (const Object* made : world().instances()) collect(*made, textures);
    for (const Texture* texture : textures) prepare(*texture);
}

}  // namespace trunvale
