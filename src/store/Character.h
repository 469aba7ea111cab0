#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace trunvale {

/// In the order of the store and the save file.
enum class Character {
    protagonista,
    evil,
    office,
    angry,
    sports,
    teen,
    mum,
    frightened,
    country,
    kid,
    thief,
    despistat,
    happy,
    avar,
    sneezing,
    employees,
    security,
    company,
};

template <class T>
struct PerCharacter {
    std::array<T, 18> values{};

    constexpr T& operator[](Character who) { return values[static_cast<std::size_t>(who)]; }
    constexpr const T& operator[](Character who) const { return values[static_cast<std::size_t>(who)]; }
};

constexpr PerCharacter<std::string_view> characterKeys{
    {"protagonista", "evil", "office", "angry", "sports", "teen", "mum", "frightened", "country", "kid", "thief",
     "despistat", "happy", "avar", "sneezing", "employees", "security", "company"}};

/// The code of a character in the prize draws: for a rival, the chapter in which it first appears. The flatmate has
/// none.
constexpr PerCharacter<int> characterNumbers{{0, 1, 2, 9, 17, 5, 7, 12, 8, 4, 11, 3, 18, 14, 16, 13, 10, -1}};

constexpr std::array<Character, 18> allCharacters = [] {
    std::array<Character, 18> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Character>(i);
    return all;
}();

constexpr std::optional<Character> characterWithKey(std::string_view key) {
    for (const Character who : allCharacters) {
        if (characterKeys[who] == key) return who;
    }
    return {};
}

constexpr std::optional<Character> characterWithNumber(int number) {
    for (const Character who : allCharacters) {
        if (number >= 0 && characterNumbers[who] == number) return who;
    }
    return {};
}

}  // namespace trunvale
