// The way from one screen to another.
#include "menu/MenuIniciManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace trunvale {
namespace {

using Screen = pantallaActualEnum;

constexpr float fadeSeconds = 0.2F;

}  // namespace

void MenuIniciManager::ApretarBotoMenu_Play() {
    switchTo(Screen::PESTANYA_TRIARCAPITOL);
}

void MenuIniciManager::ApretarBotoMenu_Characters() {
    switchTo(Screen::PESTANYA_CHOOSECHARACTER);
}

void MenuIniciManager::ApretarBotoMenu_Shop() {
    switchTo(Screen::PESTANYA_SHOP);
}

void MenuIniciManager::ApretarBotoMenu_Settings() {
    switchTo(Screen::PESTANYA_SETTINGS);
}

void MenuIniciManager::ApretarBotoMenu_Stage() {
    switchTo(Screen::PESTANYA_STAGESELECT);
}

void MenuIniciManager::ApretarBotoTornarEnrere() {
    switch (myPantallaActual) {
        case Screen::PESTANYA_CHOOSECHARACTER:
        case Screen::PESTANYA_TRIARCAPITOL:
        case Screen::PESTANYA_SHOP:
        case Screen::PESTANYA_STAGESELECT: switchTo(Screen::PESTANYA_MENUPRINCIPAL); break;
        case Screen::PESTANYA_EXPLICACIOCHARACTER:
        case Screen::PESTANYA_EXPLICACIOEVOLUCIO:
            switchTo(estaPresentantPersonatge ? Screen::PESTANYA_TRIARNIVELL : Screen::PESTANYA_CHOOSECHARACTER);
            estaPresentantPersonatge = false;
            store().SaveDades();
            break;
        case Screen::PESTANYA_TRIARNIVELL: switchTo(Screen::PESTANYA_TRIARCAPITOL); break;
        case Screen::PESTANYA_SETTINGS:
            switchTo(Screen::PESTANYA_MENUPRINCIPAL);
            store().SaveDades();
            break;
        case Screen::PESTANYA_ANIMACIOINICI:
        case Screen::PESTANYA_MENUPRINCIPAL: break;
    }
}

void MenuIniciManager::switchTo(Screen screen) {
    startSequence(CorrutinaCanviarPantalla(screen));
}

Sequence MenuIniciManager::CorrutinaCanviarPantalla(Screen pantallaQueObrim) {
    mainMenu.negreGeneral->setTrigger("pujarTrigger");
    co_await seconds(fadeSeconds);
    hideScreens();
    showScreen(pantallaQueObrim == Screen::PESTANYA_TRIARNIVELL ? presentChapter() : pantallaQueObrim);
    mainMenu.negreGeneral->setTrigger("baixarTrigger");
}

void MenuIniciManager::hideScreens() {
    mainMenu.menuInici->setBool("nomesFondoBool", true);
    for (const Ref<Object>& shown :
         {screens.menuChooseCharacter, screens.menuExplicacioCharacter, sheet.fondoVermellEvolved, screens.menuSettings,
          screens.menuTriarCapitol, screens.menuTriarNivell, screens.menuShop, prefabMostrat, prefabEvolvedMostrat,
          screens.stageSelect, sheet.botoNormal, sheet.botoEvolved}) {
        shown->setActive(false);
    }
}

void MenuIniciManager::showScreen(Screen screen) {
    myPantallaActual = screen;
    switch (screen) {
        case Screen::PESTANYA_ANIMACIOINICI:
        case Screen::PESTANYA_MENUPRINCIPAL: showMainMenu(); break;
        case Screen::PESTANYA_CHOOSECHARACTER:
            screens.menuChooseCharacter->setActive(true);
            ActualitzarCandaus_Personatges();
            break;
        case Screen::PESTANYA_EXPLICACIOCHARACTER: showSheet(); break;
        case Screen::PESTANYA_EXPLICACIOEVOLUCIO: showEvolvedSheet(); break;
        case Screen::PESTANYA_TRIARCAPITOL: showChapters(); break;
        case Screen::PESTANYA_TRIARNIVELL: showLevels(); break;
        case Screen::PESTANYA_SETTINGS:
            screens.menuSettings->setActive(true);
            myAudioManager->ActualitzarSliders();
            break;
        case Screen::PESTANYA_SHOP: screens.menuShop->setActive(true); break;
        case Screen::PESTANYA_STAGESELECT:
            screens.stageSelect->setActive(true);
            ActualitzarFitxaStages();
            break;
    }
}

void MenuIniciManager::showMainMenu() {
    mainMenu.trunvale->setActive(true);
    mainMenu.botonsMenuInici->setActive(true);
    mainMenu.menuInici->setBool("nomesFondoBool", false);
    ComprovarSiPotsComprarSkins();
}

}  // namespace trunvale
