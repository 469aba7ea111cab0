#pragma once

#include <list>
#include <map>

#include "platform/render/Picture.h"

namespace trunvale {

class Assets;

/// The pictures that the baker made of one file of assets/art.
struct Sheet {
    static Sheet load(Assets& assets, const std::string& name);

    std::list<Texture> textures;
    /// The texture of all the pictures that have none of their own, if there are any.
    const Texture* shared = nullptr;
    std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace trunvale
