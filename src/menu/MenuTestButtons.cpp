// Short cuts through the game for whoever works on it. The scene keeps their buttons switched off.
#include "menu/MenuIniciManager.h"

namespace trunvale {
namespace {

constexpr int levelsPerChapter = 10;
constexpr int freeCoins = 100;

}  // namespace

void MenuIniciManager::showProgressCounters() {
    counters.textCapitolsDesbloquejatsProva->setText(std::to_string(store().capitolsDesbloquejats));
    counters.textNivellsDesbloquejatsProva->setText(std::to_string(store().nivellsDesbloquejats));
}

void MenuIniciManager::ApretarBotoAugmentarCapitolsDesbloquejats() {
    ++store().capitolsDesbloquejats;
    showProgressCounters();
    store().SaveDades();
    ActualitzarCandaus_Personatges();
}

void MenuIniciManager::ApretarBotoDisminuirCapitolsDesbloquejats() {
    // At 0 the press does nothing at all, not even a save, so the count cannot turn negative.
    if (store().capitolsDesbloquejats <= 0) return;
    --store().capitolsDesbloquejats;
    showProgressCounters();
    store().SaveDades();
    ActualitzarCandaus_Personatges();
}

void MenuIniciManager::ApretarBotoAugmentarNivellsDesbloquejats() {
    // Passing the tenth level opens the next chapter at its first: chapter 3 with level 10 becomes
    // chapter 4 with level 1.
    if (++store().nivellsDesbloquejats > levelsPerChapter) {
        ++store().capitolsDesbloquejats;
        store().nivellsDesbloquejats = 1;
    }
    showProgressCounters();
    store().SaveDades();
}

void MenuIniciManager::ApretarBotoDisminuirNivellsDesbloquejats() {
    // Stops at 0 and leaves the chapter count alone, so it does not undo the step into a new
    // chapter that the opposite button makes.
    if (store().nivellsDesbloquejats > 0) --store().nivellsDesbloquejats;
    showProgressCounters();
    store().SaveDades();
}

void MenuIniciManager::ApretarBotoAugmentarMonedes() {
    for (const Character who : allCharacters) {
        // The flatmate has no purse, so it gets no coins.
        if (who != Character::company) store().addCoins(who, freeCoins);
    }
}

}  // namespace trunvale
