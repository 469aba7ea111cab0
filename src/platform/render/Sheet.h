#pragma once

#include <map>
#include <memory>

#include "platform/render/Picture.h"

namespace trunvale {

class Assets;

/// The pictures that the baker made of one file of assets/art.
struct Sheet {
    static Sheet load(Assets& assets, const std::string& name);

    std::unique_ptr<Texture> texture;
    std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace trunvale
