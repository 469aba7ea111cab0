/*
 * Holds the player's progress and settings in memory, loads and saves them through SaveSystem, and
 * tells the player when that goes wrong. LoadDades repairs a snapshot before it replaces the
 * current values, so that readers can index the arrays without checking their lengths. Two flags
 * limit the messages: failureTold_ covers one spell of failed saves, and failuresUntold_ silences
 * reports of failed saves once the player knows that progress is not kept. giveDesignedValues
 * fills in a new game together with the level counts and prices.
 */
#include "store/DadesGuardadesManager.h"

#include <algorithm>
#include <limits>

#include "store/Notice.h"
#include "store/Persistence.h"
#include "store/SaveSystem.h"
#include "store/Texts.h"

namespace trunvale {
namespace {

void ownOnly(std::vector<bool>& owned, std::size_t first) {
    // The fill skips element 0, so the array must not be empty, and with first at 1 element 0
    // keeps its value.
    std::fill(owned.begin() + 1, owned.end(), false);
    owned[first] = true;
}

// Resets values in place and never changes a length, so the arrays must already have their sizes.
void startNewGame(SerializeData& data) {
    data.capitolsDesbloquejats = data.nivellsDesbloquejats = 0;
    data.volumMusica = data.volumSounds = 1;
    for (const Character who : allCharacters) {
        ownOnly(data.skinsDesbloquejades[who], 0);
        ownOnly(data.skinsActivades[who], 0);
        data.monedesQueTens[who] = 0;
    }
    ownOnly(data.stagesDesbloquejats_boolArray, 1);
    data.stageTriat = 1;
    for (Records* family : {&data.millorPosicioCapitol, &data.millorTempsCapitol, &data.numeroPersonatgesCapitol}) {
        for (std::vector<int>& chapter : *family) std::fill(chapter.begin(), chapter.end(), 0);
    }
    data.intentsAcumulats = data.presentacionsRivalsFetes = 0;
    data.ticksMomentApretarAnunci = 0;
}

/// Gives what a file brought the lengths that readers count on, and volumes that are numbers.
struct Mender {
    void operator()(float* volume) const { *volume = std::isfinite(*volume) ? *volume : 1; }
    template <class T>
    void operator()(std::vector<T>* array) const {
        // Only ever lengthens, so slots beyond slotCount in a file survive.
        array->resize(std::max(array->size(), slotCount));
    }
    // Pointers to other kinds of field convert to this one; the overloads above match exactly and
    // are preferred.
    void operator()(const void* /*harmless*/) const {}
};

/// What a file lacks of an array is taken from a new game, which has only that one element set, and what it says is
/// kept.
void fillFromNewGame(std::vector<bool>& array, std::size_t newGames) {
    const std::size_t given = array.size();
    array.resize(std::max(given, slotCount));
    // For stages, where newGames is 1, a file with one element never reached element 1, so it is
    // set. A file with two elements said something about it, and even false is kept.
    if (given <= newGames) array[newGames] = true;
}

void mendSkinsAndStages(SerializeData& data) {
    for (const Character who : allCharacters) {
        std::vector<bool>& owned = data.skinsDesbloquejades[who];
        std::vector<bool>& active = data.skinsActivades[who];
        fillFromNewGame(owned, 0);
        fillFromNewGame(active, 0);
        // As the menu's toggles keep it, a character always has a skin to race in.
        if (std::find(active.begin(), active.end(), true) != active.end()) continue;
        const auto firstOwned = std::find(owned.begin(), owned.end(), true);
        if (firstOwned == owned.end()) owned[0] = true;
        // firstOwned still equals end() after owned[0] is set, so that case picks 0. If skin 2 is
        // the first one owned, skin 2 becomes active.
        active[firstOwned == owned.end() ? 0 : firstOwned - owned.begin()] = true;
    }
    fillFromNewGame(data.stagesDesbloquejats_boolArray, 1);
}

}  // namespace

void DadesGuardadesManager::onCreate() {
    keepOnlyTheFirst(*this);
    // Only the instance that the world finds gets a notice; without one, tell does nothing.
    if (&world().find<DadesGuardadesManager>() == this) notice_ = &Notice::addTo(object());
}

void DadesGuardadesManager::LoadDades() {
    using From = SaveSystem::Loaded::From;
    world().log("acabem de fer Load!");
    auto [snapshot, from] = SaveSystem::LoadDataFromDisk(world());
    if (from == From::Untouchable) {
        // The first flag stops SaveDades from writing over a file that could not be opened. The
        // second spares the player a message about each failed save after this one.
        fileUntouchable_ = failuresUntold_ = true;
        tell("saves.cannotOpen");
    }
    if (from == From::Damaged) tell("saves.startedAgain");
    if (!snapshot) return;
    // This has to come before the mending, which would fill the empty array and hide the sign.
    if (snapshot->skinsDesbloquejades[Character::evil].empty()) {
        // The new game that takes its place must not cost its coins and records.
        if (from == From::File) SaveSystem::keepAside(world(), "has no skins for the old lady");
        ResetejarValors();
        SaveDades();
        return;
    }
    mendSkinsAndStages(*snapshot);
    // A family of records counts only if the file has its twentieth chapter.
    for (const auto family : {&SerializeData::millorPosicioCapitol, &SerializeData::millorTempsCapitol,
                              &SerializeData::numeroPersonatgesCapitol}) {
        // The family is replaced as a whole by the one already in memory, not chapter by chapter.
        if (((*snapshot).*family)[20].empty()) (*snapshot).*family = this->*family;
    }
    // Assigns only the saved part of this object; the notice and the flags stay as they are.
    static_cast<SerializeData&>(*this) = std::move(*snapshot);
    for (const Field& field : fieldsOf(*this)) std::visit(Mender{}, field.value);
    if (from == From::LastWholeSave) tell("saves.loadedPrevious");
}

void DadesGuardadesManager::SaveDades() {
    world().log("acabem de guardar!");
    if (fileUntouchable_) return;
    if (SaveSystem::SaveDataToDisk(world(), *this)) {
        // A success arms the message again: of the saves fail, fail, succeed, fail, the first and
        // the last are reported.
        failureTold_ = false;
    } else if (!std::exchange(failureTold_, true) && !failuresUntold_) {
        tell("saves.notSaved");
    }
}

void DadesGuardadesManager::warnProgressNotKept() {
    // Speaks once only, and from then on SaveDades and warnNotSaved say nothing of failures.
    if (std::exchange(failuresUntold_, true)) return;
    tell("saves.notKept");
}

void DadesGuardadesManager::warnNotSaved() {
    if (!failuresUntold_) tell("saves.notSaved");
}

void DadesGuardadesManager::warnProgressUnreadable() {
    tell("saves.startedAgain");
}

void DadesGuardadesManager::tell(std::string_view textKey) {
    if (!notice_) return;
    const std::string& words = text(textKey);
    world().log("The player is told: " + words);
    notice_->follow(words);
}

void DadesGuardadesManager::ResetejarValors() {
    world().log("hem Resetejat Valors");
    startNewGame(*this);
}

const std::string& DadesGuardadesManager::text(std::string_view key) const {
    return textIn(world().assets(), key, idiomaGeneral);
}

int DadesGuardadesManager::levelsIn(int chapter) const {
    // A chapter outside the table has 0 levels, so callers may ask about one past the end.
    return chapter >= 0 && chapter < std::ssize(numeroNivellsPerCapitol) ? numeroNivellsPerCapitol[chapter] : 0;
}

void DadesGuardadesManager::addCoins(Character who, int coins) {
    int& purse = monedesQueTens[who];
    // Makes room before adding, so the sum stops at the largest int instead of overflowing. With a
    // purse 3 below it and 10 coins, min gives the maximum less 10, and adding 10 gives the
    // maximum. coins must not be negative, or the subtraction itself would overflow.
    purse = std::min(purse, std::numeric_limits<int>::max() - coins) + coins;
}

void giveDesignedValues(StoreFields& store) {
    startNewGame(store);

    constexpr int levels[chapterCount] = {6, 6,  6, 6,  6, 7,  7, 7,  7, 7,  8,  8,  8,  8,  8, 9,
                                          9, 9,  9, 9,  6, 10, 5, 10, 6, 10, 7,  10, 8,  10, 8, 10,
                                          8, 10, 8, 10, 8, 10, 8, 10, 8, 10, 10, 10, 10, 10, 15};
    // Chapters count from 1, so the list goes in one place on and slot 0 is left alone:
    // levelsIn(1) is 6. The destination needs at least chapterCount + 1 elements.
    std::copy(std::begin(levels), std::end(levels), store.numeroNivellsPerCapitol.begin() + 1);

    using C = Character;
    // A price's position is the skin's number: skin 3 of evil costs 12. Slots beyond the list keep
    // what they had.
    const auto price = [&](std::initializer_list<Character> characters, std::initializer_list<int> prices) {
        for (const Character who : characters) std::copy(prices.begin(), prices.end(), store.preuSkins[who].begin());
    };
    // Skins that progress unlocks have no price. The first ones for sale are within reach of chapter 1's prizes.
    price({C::protagonista}, {0, 0, 8, 15, 22, 30, 0});
    price({C::evil}, {0, 0, 6, 12, 20});
    price({C::office, C::angry, C::sports, C::teen, C::mum, C::frightened, C::country, C::kid, C::thief},
          {0, 8, 14, 20, 28});
    // The draw seldom gives their coins.
    price({C::despistat, C::happy, C::avar, C::sneezing, C::employees, C::security}, {0, 5});
}

}  // namespace trunvale
