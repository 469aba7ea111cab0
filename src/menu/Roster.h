/*
 * Holds the fixed facts about the characters in one compile-time table, which the menus read in
 * two ways. entryOf goes straight to a row by the enumerator's number, while newcomerOf and
 * evolverOf search the rows for the character that a chapter brings in or changes. The searches
 * give an empty optional for a chapter without one, so callers have to test the result.
 */
#pragma once

#include "store/Character.h"

namespace trunvale {

// clang-format off
enum class personatgeSeleccionatEnum {
    // The numbers serve as indices into roster, so a new name needs its row at the same place. Too
    // many rows do not compile, but a missing one would leave a blank entry at the end.
    PROTAGONISTA, EVIL, OFFICE, DESPISTAT, TEEN, FRIGHTENED, EMPLOYEES, MUM, COUNTRY,
    AVAR, ANGRY, SECURITY, THIEF, KID, SNEEZING, SPORTS, HAPPY, COMPANY,
};
// clang-format on

/// What the menus know of a character.
struct RosterEntry {
    Character who;
    /// The chapter that brings it in, and opens its sheet.
    int fromChapter;
    int skins;
    std::string_view story;
    /// 0 for those who never evolve.
    int evolvesInChapter = 0;
    std::string_view evolutionStory;

    constexpr std::string_view key() const { return characterKeys[who]; }
    constexpr bool evolves() const { return evolvesInChapter != 0; }
};

// Also the number of slots in the skin shop, so no character may have more skins than this.
constexpr int mostSkins = 7;

/// In the order of personatgeSeleccionatEnum.
inline constexpr std::array<RosterEntry, allCharacters.size()> roster{{
    {Character::protagonista, 1, mostSkins, "comicIntro"},
    {Character::evil, 1, 5, "comicEvil", 22, "comicEvolucioEvil"},
    {Character::office, 2, 5, "comicOffice", 24, "comicEvolucioOffice"},
    {Character::despistat, 3, 2, "comicDespistat"},
    {Character::teen, 5, 5, "comicTeen", 28, "comicEvolucioTeen"},
    {Character::frightened, 12, 5, "comicFrightened", 38, "comicEvolucioFrightened"},
    {Character::employees, 13, 2, "comicEmployees"},
    {Character::mum, 7, 5, "comicMum", 30, "comicEvolucioMum"},
    {Character::country, 8, 5, "comicCountry", 32, "comicEvolucioCountry"},
    {Character::avar, 14, 2, "comicAvar"},
    {Character::angry, 9, 5, "comicAngry", 34, "comicEvolucioAngry"},
    {Character::security, 10, 2, "comicSecurity"},
    {Character::thief, 11, 5, "comicThief", 36, "comicEvolucioThief"},
    {Character::kid, 4, 5, "comicKid", 26, "comicEvolucioKid"},
    {Character::sneezing, 16, 2, "comicSneething"},
    {Character::sports, 17, 5, "comicSports", 40, "comicEvolucioSports"},
    {Character::happy, 18, 2, "comicHappy"},
    {Character::company, 19, 1, "comicCompany"},
}};

constexpr const RosterEntry& entryOf(personatgeSeleccionatEnum character) {
    return roster[static_cast<std::size_t>(character)];
}

/// The first character whose entry passes the test.
template <class Test>
std::optional<personatgeSeleccionatEnum> findInRoster(Test test) {
    // Goes in the order of the enum, so if two entries pass, the earlier one wins.
    for (std::size_t i = 0; i < roster.size(); ++i) {
        if (test(roster[i])) return static_cast<personatgeSeleccionatEnum>(i);
    }
    return {};
}

// The protagonist shares chapter 1 with a rival and is left out, so chapter 1 gives EVIL.
inline std::optional<personatgeSeleccionatEnum> newcomerOf(int chapter) {
    return findInRoster(
        [=](const RosterEntry& e) { return e.who != Character::protagonista && e.fromChapter == chapter; });
}

inline std::optional<personatgeSeleccionatEnum> evolverOf(int chapter) {
    // Without the test of evolves(), chapter 0 would match everyone who never evolves.
    return findInRoster([=](const RosterEntry& e) { return e.evolves() && e.evolvesInChapter == chapter; });
}

}  // namespace trunvale
