#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/core/Ref.h"

namespace trunvale {

class Assets;
class Data;
class Image;
class Label;
class Object;
struct Picture;

/// The one-page comic that covers the loading of a race. Face k speaks bubble k.
struct PreRunComic {
    static constexpr int speakers = 3;

    Ref<Object> comicPrePartida;
    Ref<Object> botoEntrarPartida;
    /// How far the race's files have come, shown in the button's place if the comic is over before they are all here.
    Ref<Label> textPercentatgeCursa;

    Ref<Label> textComic_exterior, textComic_esperar, textComic_obert;
    std::array<Ref<Label>, speakers> textEnemicBafarada;
    std::array<Ref<Image>, speakers> comicPrePartida_cara, comicCop;

    /// By the names that the comic's table of faces uses: "Evil", "Office" and so on.
    std::map<std::string, const Picture*> comicCara_sprite;
    /// "Evil", "Office" and "Teen".
    std::map<std::string, const Picture*> comicCop_sprite;
};

/// The chapters' comics before a race: their faces, and the keys of their texts.
const Data& openingComics(Assets& assets);

}  // namespace trunvale
