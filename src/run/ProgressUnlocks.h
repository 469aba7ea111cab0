#pragma once

#include <optional>
#include <string>

#include "store/Character.h"

namespace trunvale {

/// What finishing a level gives away: a character's skin, or else a stage.
struct ProgressUnlock {
    int chapter;
    int level;
    std::optional<Character> who;
    int number;
};

inline constexpr ProgressUnlock progressUnlocks[] = {
    {1, 2, Character::protagonista, 1},
    {1, 5, Character::evil, 1},
    {47, 9, Character::protagonista, 6},
    {21, 5, {}, 2},
    {23, 5, {}, 3},
    {42, 5, {}, 4},
    {44, 5, {}, 5},
    {46, 5, {}, 6},
    {47, 5, {}, 7},
};

/// Such as "21-5", for that character's skin or, without a character, for that stage. Empty if no level gives it.
inline std::string levelThatUnlocks(std::optional<Character> who, int number) {
    for (const ProgressUnlock& unlock : progressUnlocks) {
        if (unlock.who == who && unlock.number == number) {
            return std::to_string(unlock.chapter) + "-" + std::to_string(unlock.level);
        }
    }
    return {};
}

}  // namespace trunvale
