#include "platform/render/Sheet.h"

#include <sstream>

#include "platform/core/Error.h"
#include "platform/files/Assets.h"

namespace trunvale {

Sheet Sheet::load(Assets& assets, const std::string& name) {
    const std::string indexPath = "art/" + name + ".index";
    std::istringstream index(assets.read(indexPath));
    Sheet sheet{.texture = std::make_unique<Texture>(Texture{"art/" + name + ".png"})};
    Vec2& size = sheet.texture->size;
    index >> size.x >> size.y;
    for (std::string id; index >> id;) {
        Picture picture{.name = name + "/" + id, .texture = sheet.texture.get()};
        for (Vec2* pair : {&picture.uv.min, &picture.uv.max, &picture.bounds.min, &picture.bounds.max,
                           &picture.sliceMin, &picture.sliceMax}) {
            index >> pair->x >> pair->y;
        }
        if (!index)
            throw Error("assets/" + indexPath + ":" + std::to_string(sheet.pictures.size() + 2) + ": cut short");
        picture.uv = {picture.uv.min / size, picture.uv.max / size};
        sheet.pictures.emplace(id, std::move(picture));
    }
    return sheet;
}

}  // namespace trunvale
