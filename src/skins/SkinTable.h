#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/Character.h"

namespace trunvale {

class Assets;
struct Picture;

/// A file of assets/skins, worked out against the cast's puppet of the same name: what each skin does to each part.
struct SkinTable {
    struct Change {
        std::size_t part = 0;
        const Picture* picture = nullptr;  // none leaves it as it is
        std::optional<bool> shown;
        std::optional<int> order;
    };

    static bool exists(Assets& assets, const std::string& puppet);
    static SkinTable load(Assets& assets, const std::string& puppet);

    Character key = Character::protagonista;
    std::vector<std::vector<Change>> skins;
};

}  // namespace trunvale
