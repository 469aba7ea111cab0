#include "platform/render/Sheet.h"

#include <sstream>

#include "platform/core/Error.h"
#include "platform/files/Assets.h"

namespace trunvale {
namespace {

Picture readPicture(std::istream& index, std::string name, const Texture& texture) {
    Picture picture{.name = std::move(name), .texture = &texture};
    for (Vec2* pair : {&picture.uv.min, &picture.uv.max, &picture.bounds.min, &picture.bounds.max, &picture.sliceMin,
                       &picture.sliceMax}) {
        index >> pair->x >> pair->y;
    }
    picture.uv = {picture.uv.min / texture.size, picture.uv.max / texture.size};
    return picture;
}

}  // namespace

Sheet Sheet::load(Assets& assets, const std::string& name) {
    const std::string indexPath = "art/" + name + ".index";
    std::istringstream index(assets.read(indexPath));
    Sheet sheet;
    int line = 1;
    for (std::string word; index >> word; ++line) {
        // A texture's line gives its file's extension, and the lines of its pictures follow.
        if (word.starts_with('.')) {
            Texture& texture = sheet.textures.emplace_back(Texture{"art/" + name + word});
            index >> texture.size.x >> texture.size.y;
            if (word == ".png") sheet.shared = &texture;
        } else if (!sheet.textures.empty()) {
            sheet.pictures.emplace(word, readPicture(index, name + "/" + word, sheet.textures.back()));
        }
        if (!index || sheet.textures.empty())
            throw Error("assets/" + indexPath + ":" + std::to_string(line) + ": malformed");
    }
    return sheet;
}

}  // namespace trunvale
