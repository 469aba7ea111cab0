/*
 * Reads a sheet's index word by word into textures and the pictures on them. A word with a leading
 * dot begins a texture, and the entries after it belong to that texture until the next, so a
 * picture that comes first is an error. Pictures point to their textures, which are kept in a list
 * because its elements stay in place as more are added.
 */
#include "platform/render/Sheet.h"

#include "platform/core/Error.h"
#include "platform/files/Assets.h"
#include "platform/files/Words.h"

namespace trunvale {
namespace {

Picture readPicture(Words& index, std::string name, const Texture& texture) {
    Picture picture{.name = std::move(name), .texture = &texture};
    for (Vec2* pair : {&picture.uv.min, &picture.uv.max, &picture.bounds.min, &picture.bounds.max, &picture.sliceMin,
                       &picture.sliceMax}) {
        index.read(pair->x) && index.read(pair->y);
    }
    // From pixels to fractions, for which the texture's size must already be read: 128 of 512
    // becomes 0.25.
    picture.uv = {picture.uv.min / texture.size, picture.uv.max / texture.size};
    return picture;
}

}  // namespace

Sheet Sheet::load(Assets& assets, const std::string& name) {
    const std::string indexPath = "art/" + name + ".index";
    const std::string text = assets.read(indexPath);
    Words index(text);
    Sheet sheet;
    for (std::string_view word = index.word(); !word.empty(); word = index.word()) {
        const int line = index.line();
        // A texture's line gives its file's extension, and the lines of its pictures follow.
        if (word.starts_with('.')) {
            Texture& texture = sheet.textures.emplace_back(Texture{"art/" + name + std::string(word)});
            index.read(texture.size.x) && index.read(texture.size.y);
            if (word == ".png") sheet.shared = &texture;
        } else if (!sheet.textures.empty()) {
            sheet.pictures.emplace(word, readPicture(index, name + "/" + std::string(word), sheet.textures.back()));
        }
        // One check after the whole entry covers its failed reads too.
        if (!index.fine() || sheet.textures.empty())
            throw Error("assets/" + indexPath + ":" + std::to_string(line) + ": malformed");
    }
    return sheet;
}

}  // namespace trunvale
