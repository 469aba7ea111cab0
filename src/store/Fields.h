#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "store/Character.h"

namespace trunvale {

constexpr int chapterCount = 47;
constexpr int stageCount = 7;
/// The least length of the arrays that are indexed by skin, stage or level.
constexpr std::size_t slotCount = 20;

constexpr bool isChapter(int number) {
    return number >= 1 && number <= chapterCount;
}

/// By chapter, then by level, both counted from 1. Zero is no record.
using Records = std::array<std::vector<int>, chapterCount + 1>;

/// What the save file holds. Its numbers come from a file, so check their range before indexing with them.
struct SerializeData {
    SerializeData();

    /// How many prizes in a row have been declined.
    int intentsDePassarAnunci = 0;
    /// 0 English, 1 Spanish, 2 Catalan, 3 French.
    int idiomaGeneral = 0;
    bool musicaActivada = true;
    bool soundsActivats = true;
    float volumMusica = 1;
    float volumSounds = 1;
    /// The frontier: the newest unlocked chapter, and the newest unlocked level in it.
    int capitolsDesbloquejats = 0;
    int nivellsDesbloquejats = 0;

    /// By skin: those owned, and those switched on for the races.
    PerCharacter<std::vector<bool>> skinsDesbloquejades;
    PerCharacter<std::vector<bool>> skinsActivades;
    PerCharacter<int> monedesQueTens;

    std::vector<bool> stagesDesbloquejats_boolArray;
    int stageTriat = 1;

    Records millorPosicioCapitol;
    Records millorTempsCapitol;
    Records numeroPersonatgesCapitol;

    /// The unlock points gathered on the frontier level.
    int intentsAcumulats = 0;
    /// When the prize tab's cooldown began; 0 if none is running.
    std::uint64_t ticksMomentApretarAnunci = 0;
    int presentacionsRivalsFetes = 0;
};

/// The saved fields, and those that last only as long as the app runs.
struct StoreFields : SerializeData {
    StoreFields();

    PerCharacter<std::vector<int>> preuSkins;
    int capitolTriat = 0;
    int nivellTriat = 0;
    bool estasEntrantAlJoc = true;
    /// By chapter.
    std::vector<int> numeroNivellsPerCapitol;
};

struct Field {
    /// In full, as the save file spells it: "monedesQueTens_evil", "millorPosicioCapitol3".
    std::string name;
    std::variant<int*, bool*, float*, std::uint64_t*, std::vector<bool>*, std::vector<int>*> value;
    bool saved = true;
};

/// The one list of the store's fields. Its order is that of the save file.
std::vector<Field> fieldsOf(StoreFields& store);

}  // namespace trunvale
