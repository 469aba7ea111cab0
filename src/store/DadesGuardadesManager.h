#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "store/Fields.h"

namespace trunvale {

/// The one store of progress and settings, whose fields everybody reads and writes directly. It reads the save file
/// once, when it starts, and writes it only when told to.
class DadesGuardadesManager : public Component, public StoreFields {
public:
    void LoadDades();
    void SaveDades();
    /// The new-game state, which keeps the language and does not save.
    void ResetejarValors();

    /// The text of that key in the player's language; see Texts.h.
    const std::string& text(std::string_view key) const;
    /// 0 for a number that is no chapter.
    int levelsIn(int chapter) const;
    /// A purse that is full stays so.
    void addCoins(Character who, int coins);
    /// Whether the chosen level is the newest unlocked one.
    bool isFrontierChosen() const {
        return capitolTriat == capitolsDesbloquejats && nivellTriat == nivellsDesbloquejats;
    }

    void onCreate() override;
    void onStart() override { LoadDades(); }
};

/// The values of a first launch: those of a new game, the skins' prices and the chapters' lengths.
void giveDesignedValues(StoreFields& store);

}  // namespace trunvale
