/*
 * Gives the store's arrays their lengths and pairs each listed field's name with its address. The
 * entries point into the store they were built from, so they must not outlive it. The save's
 * reader and writer both walk this table without its unsaved entries, and the reader insists on
 * the same names, types and order. Renaming, moving or adding a saved entry therefore makes it
 * refuse existing saves.
 */
#include "store/Fields.h"

namespace trunvale {

SerializeData::SerializeData() : stagesDesbloquejats_boolArray(slotCount) {
    skinsDesbloquejades.values.fill(std::vector<bool>(slotCount));
    skinsActivades = skinsDesbloquejades;
    millorPosicioCapitol.fill(std::vector<int>(slotCount));
    millorTempsCapitol = numeroPersonatgesCapitol = millorPosicioCapitol;
}

// The parentheses matter: they make 200 zeros, where braces would make a single element of 200.
// Chapters 1 to 47 index it directly.
StoreFields::StoreFields() : numeroNivellsPerCapitol(200) {
    preuSkins.values.fill(std::vector<int>(slotCount));
}

std::vector<Field> fieldsOf(StoreFields& store) {
    std::vector<Field> fields{
        {"intentsDePassarAnunci", &store.intentsDePassarAnunci},
        {"idiomaGeneral", &store.idiomaGeneral},
        {"musicaActivada", &store.musicaActivada},
        {"soundsActivats", &store.soundsActivats},
        {"volumMusica", &store.volumMusica},
        {"volumSounds", &store.volumSounds},
        {"capitolsDesbloquejats", &store.capitolsDesbloquejats},
        {"nivellsDesbloquejats", &store.nivellsDesbloquejats},
    };
    for (const Character who : allCharacters) {
        const std::string key(characterKeys[who]);
        fields.push_back({"skinsDesbloquejades_" + key + "_boolArray", &store.skinsDesbloquejades[who]});
        fields.push_back({"skinsActivades_" + key + "_boolArray", &store.skinsActivades[who]});
        // The trailing false keeps prices out of the save file, so a load cannot bring old ones
        // back.
        fields.push_back({"preuSkins_" + key + "_intArray", &store.preuSkins[who], false});
        fields.push_back({"monedesQueTens_" + key, &store.monedesQueTens[who]});
    }
    fields.push_back({"stagesDesbloquejats_boolArray", &store.stagesDesbloquejats_boolArray});
    fields.push_back({"stageTriat", &store.stageTriat});

    const auto addFamily = [&](const std::string& stem, Records& records) {
        // Starts at 1, so the unused element 0 is never saved. Each family lists its 47 chapters
        // before the next family begins.
        for (int chapter = 1; chapter <= chapterCount; ++chapter) {
            fields.push_back({stem + std::to_string(chapter), &records[chapter]});
        }
    };
    addFamily("millorPosicioCapitol", store.millorPosicioCapitol);
    addFamily("millorTempsCapitol", store.millorTempsCapitol);
    addFamily("numeroPersonatgesCapitol", store.numeroPersonatgesCapitol);

    fields.push_back({"intentsAcumulats", &store.intentsAcumulats});
    fields.push_back({"ticksMomentApretarAnunci", &store.ticksMomentApretarAnunci});
    fields.push_back({"presentacionsRivalsFetes", &store.presentacionsRivalsFetes});
    fields.push_back({"capitolTriat", &store.capitolTriat, false});
    fields.push_back({"nivellTriat", &store.nivellTriat, false});
    fields.push_back({"estasEntrantAlJoc", &store.estasEntrantAlJoc, false});
    fields.push_back({"numeroNivellsPerCapitol", &store.numeroNivellsPerCapitol, false});
    return fields;
}

}  // namespace trunvale
