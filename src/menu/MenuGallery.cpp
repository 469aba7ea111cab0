// The gallery of characters, and their sheets.
#include <fmt/core.h>

#include "menu/MenuIniciManager.h"
#include "platform/scene/Object.h"

namespace trunvale {

void MenuIniciManager::ActualitzarCandaus_Personatges() {
    for (const RosterEntry& entry : roster) {
        characters[entry.who].candau->setActive(store().capitolsDesbloquejats < entry.fromChapter);
    }
}

void MenuIniciManager::ObrirFitxaCharacter(const std::string& nomFitxa) {
    if (const auto character = findInRoster([&](const RosterEntry& entry) { return entry.key() == nomFitxa; })) {
        if (store().capitolsDesbloquejats < entryOf(*character).fromChapter) return;
        myPersonatgeSeleccionat = *character;
    }
    switchTo(pantallaActualEnum::PESTANYA_EXPLICACIOCHARACTER);
}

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
    sheet.textNomPersonatge->setText(store().text(fmt::format("characters.{}.name", selected().key())));
    sheet.textExplicacioPersonatge->setText(store().text(fmt::format("characters.{}.description", selected().key())));
    prefabMostrat = characters[selected().who].figure;
    ApretarBotoSkin(0);
}

void MenuIniciManager::ActualitzarBotoEvolved() {
    sheet.botoEvolved->setActive(selected().evolves() && store().capitolsDesbloquejats >= selected().evolvesInChapter);
}

void MenuIniciManager::ApretarBotoEvolved() {
    switchTo(pantallaActualEnum::PESTANYA_EXPLICACIOEVOLUCIO);
}

void MenuIniciManager::ApretarBotoNormal() {
    switchTo(pantallaActualEnum::PESTANYA_EXPLICACIOCHARACTER);
}

void MenuIniciManager::showEvolvedSheet() {
    ActualitzarFitxaEvolved();
    ActualitzarMonedes();
    prefabEvolvedMostrat->setActive(true);
    sheet.fondoVermellEvolved->setActive(true);
    screens.menuExplicacioCharacter->setActive(true);
    sheet.botoNormal->setActive(true);
    sheet.storyButton->setActive(false);
    sheet.evolvedStoryButton->setActive(true);
    skinShop.skinsNull->setActive(false);
}

void MenuIniciManager::ActualitzarFitxaEvolved() {
    if (!selected().evolves()) return;
    sheet.textNomPersonatge->setText(store().text(fmt::format("characters.{}.evolvedName", selected().key())));
    sheet.textExplicacioPersonatge->setText(
        store().text(fmt::format("characters.{}.evolvedDescription", selected().key())));
    prefabEvolvedMostrat = characters[selected().who].evolvedFigure;
}

}  // namespace trunvale
