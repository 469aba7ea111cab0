// The gallery of characters, and their sheets.
#include <fmt/core.h>

#include "menu/MenuIniciManager.h"
#include "platform/scene/World.h"

namespace trunvale {

void MenuIniciManager::showGallery() {
    screens.menuChooseCharacter->setActive(true);
    ActualitzarCandaus_Personatges();
}

// A padlock shows while fewer chapters are unlocked than the character needs: one with fromChapter
// 3 is locked at 2 and open at 3. It runs again after a reset, which can lock characters anew.
void MenuIniciManager::ActualitzarCandaus_Personatges() {
    for (const RosterEntry& entry : roster) {
        characters[entry.who].candau->setActive(store().capitolsDesbloquejats < entry.fromChapter);
    }
}

void MenuIniciManager::ObrirFitxaCharacter(const std::string& nomFitxa) {
    if (const auto character = findInRoster([&](const RosterEntry& entry) { return entry.key() == nomFitxa; })) {
        // A locked character ends the press here, before the selection changes, so the previous
        // one stays selected and the gallery stays open.
        if (store().capitolsDesbloquejats < entryOf(*character).fromChapter) return;
        myPersonatgeSeleccionat = *character;
    }
    switchTo("explicacioCharacter");
}

// The order matters twice. The text update picks prefabMostrat, which is switched on further down,
// and the skin buttons turn their toggles off before the next call sets them from the store.
void MenuIniciManager::showSheet() {
    screens.menuExplicacioCharacter->setActive(true);
    skinShop.skinsNull->setActive(true);
    ActualitzarTextPrincipalCharacter();
    ActualitzarBotonsSkinsPelPersonatgeTriat();
    ActualitzarImatgeTogglesDeLesSkins();
    ActualitzarMonedes();
    ActualitzarBotoEvolved();
    prefabMostrat->setActive(true);
    sheet.storyButton->setActive(true);
    sheet.evolvedStoryButton->setActive(false);
    ComprovarSiPotsComprarSkins();
}

void MenuIniciManager::ActualitzarTextPrincipalCharacter() {
    // With no chapter unlocked the texts and the figure stay as they were.
    if (store().capitolsDesbloquejats < 1) return;
    sheet.textNomPersonatge->setText(store().text(fmt::format("characters.{}.name", selected().key())));
    sheet.textExplicacioPersonatge->setText(store().text(fmt::format("characters.{}.description", selected().key())));
    prefabMostrat = characters[selected().who].prefab;
    if (selected().who == Character::evil) world().log(prefabMostrat->name());
    // Acts as a press on the first skin, so each opening of the sheet begins with that one and
    // with the speech bubble hidden.
    ApretarBotoSkin(0);
}

// For an evolvesInChapter of 4 the button is hidden at 3 unlocked chapters and appears at 4.
void MenuIniciManager::ActualitzarBotoEvolved() {
    sheet.botoEvolved->setActive(selected().evolves() && store().capitolsDesbloquejats >= selected().evolvesInChapter);
}

void MenuIniciManager::ApretarBotoEvolved() {
    switchTo("evolved");
}

void MenuIniciManager::ApretarBotoNormal() {
    switchTo("explicacioCharacter");
}

void MenuIniciManager::showEvolvedSheet() {
    // Must come first, since it picks the figure that is switched on below.
    ActualitzarFitxaEvolved();
    // A presentation comes here without passing the ordinary sheet, whose purse stays in view.
    ActualitzarMonedes();
    prefabEvolvedMostrat->setActive(true);
    sheet.fondoVermellEvolved->setActive(true);
    // Both sheets share this root; the buttons, the background and the figure tell them apart. The
    // skin shop belongs to the ordinary sheet alone.
    screens.menuExplicacioCharacter->setActive(true);
    sheet.botoNormal->setActive(true);
    sheet.storyButton->setActive(false);
    sheet.evolvedStoryButton->setActive(true);
    skinShop.skinsNull->setActive(false);
}

// For a character that does not evolve, the texts and the figure chosen earlier stay in place.
void MenuIniciManager::ActualitzarFitxaEvolved() {
    if (!selected().evolves()) return;
    sheet.textNomPersonatge->setText(store().text(fmt::format("characters.{}.evolvedName", selected().key())));
    sheet.textExplicacioPersonatge->setText(
        store().text(fmt::format("characters.{}.evolvedDescription", selected().key())));
    prefabEvolvedMostrat = characters[selected().who].evolvedPrefab;
}

}  // namespace trunvale
