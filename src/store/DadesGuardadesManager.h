#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "store/Fields.h"

namespace trunvale {

class Notice;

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

    /// For a host that can keep nothing: the player is told so, and not about each save that fails.
    void warnProgressNotKept();
    /// For a host that learns of a failed save after the save has returned, and tells once of a run of them.
    void warnNotSaved();
    /// For a host that kept aside progress that it could not read, and gave the game none.
    void warnProgressUnreadable();
    /// For a page whose browser has no room to keep the game: the player is told that it will not start offline.
    void warnNotKeptOffline() { tell("saves.notKeptOffline"); }

    void onCreate() override;
    void onStart() override { LoadDades(); }

private:
    /// Says it once, in the player's language, over any scene.
    void tell(std::string_view textKey);

    Notice* notice_ = nullptr;
    /// A save file that could not be opened is never written over.
    bool fileUntouchable_ = false;
    /// Since the last save that worked, or since the start.
    bool failureTold_ = false;
    /// The player knows already that nothing will be kept.
    bool failuresUntold_ = false;
};

/// The values of a first launch: those of a new game, the skins' prices and the chapters' lengths.
void giveDesignedValues(StoreFields& store);

}  // namespace trunvale
