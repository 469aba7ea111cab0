// The way from one screen to another.
#include "menu/MenuIniciManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace trunvale {
namespace {

using Screen = pantallaActualEnum;

// The swap of screens waits this long after the cover begins to rise. If the cover's own animation
// took longer, the swap would be seen.
constexpr float fadeSeconds = 0.2F;

}  // namespace

// Play starts no race by itself: it leads to the chapters, and the race loads only after a chapter
// and a level are chosen.
void MenuIniciManager::ApretarBotoMenu_Play() {
    switchTo("triarCapitol");
}

void MenuIniciManager::ApretarBotoMenu_Characters() {
    switchTo("chooseCharacter");
}

void MenuIniciManager::ApretarBotoMenu_Shop() {
    switchTo("shop");
}

void MenuIniciManager::ApretarBotoMenu_Settings() {
    switchTo("settings");
}

void MenuIniciManager::ApretarBotoMenu_Stage() {
    switchTo("stage");
}

// The way back depends on the screen that myPantallaActual names, not on a history of visits. The
// main menu and the intro have no case, so there the press does nothing.
void MenuIniciManager::ApretarBotoTornarEnrere() {
    switch (myPantallaActual) {
        case Screen::PESTANYA_CHOOSECHARACTER:
        case Screen::PESTANYA_TRIARCAPITOL:
        case Screen::PESTANYA_SHOP:
        case Screen::PESTANYA_STAGESELECT: switchTo("menuInici"); break;
        case Screen::PESTANYA_EXPLICACIOCHARACTER:
        case Screen::PESTANYA_EXPLICACIOEVOLUCIO:
            // The flag is read here before the next line clears it, so one presentation diverts
            // one press: the first goes on to the levels, and a later visit to a sheet goes back
            // to the gallery.
            switchTo(estaPresentantPersonatge ? "triarNivell" : "chooseCharacter");
            estaPresentantPersonatge = false;
            // The skin toggles on the sheet change the store without saving, so leaving the sheet
            // is what keeps them.
            store().SaveDades();
            break;
        case Screen::PESTANYA_TRIARNIVELL: switchTo("triarCapitol"); break;
        case Screen::PESTANYA_SETTINGS:
            switchTo("menuInici");
            store().SaveDades();
            break;
        default: break;
    }
}

// The key is taken by value and moved into the sequence, which still needs it after its wait, when
// the caller's string may be gone.
void MenuIniciManager::switchTo(std::string screen) {
    startSequence(CorrutinaCanviarPantalla(std::move(screen)));
}

Sequence MenuIniciManager::CorrutinaCanviarPantalla(std::string pantallaQueObrim) {
    mainMenu.negreGeneral->setTrigger("pujarTrigger");
    co_await seconds(fadeSeconds);
    // Hiding comes before showing because it switches off the figures that prefabMostrat and
    // prefabEvolvedMostrat point to now, and opening a sheet may point them at others.
    hideScreens();
    // The levels are the one screen that may be replaced on the way: presentChapter decides which
    // key opens, for instance a newcomer's sheet.
    showScreen(pantallaQueObrim == "triarNivell" ? presentChapter() : pantallaQueObrim);
    mainMenu.negreGeneral->setTrigger("baixarTrigger");
}

// The main menu is not switched off like the rest. Its animator gets a bool instead, which
// showMainMenu clears again.
void MenuIniciManager::hideScreens() {
    mainMenu.menuInici->setBool("nomesFondoBool", true);
    for (const Ref<Object>& shown :
         {screens.menuChooseCharacter, screens.menuExplicacioCharacter, sheet.fondoVermellEvolved, screens.menuSettings,
          screens.menuTriarCapitol, screens.menuTriarNivell, screens.menuShop, prefabMostrat, prefabEvolvedMostrat,
          screens.stageSelect, sheet.botoNormal, sheet.botoEvolved}) {
        shown->setActive(false);
    }
}

// Each row ties a key to the value kept in myPantallaActual and to the method that fills the
// screen. A new screen needs a row here, and its root in hideScreens, or it would stay visible
// under the next one.
void MenuIniciManager::showScreen(std::string_view key) {
    static constexpr struct {
        std::string_view key;
        Screen screen;
        void (MenuIniciManager::*show)();
    } entries[] = {
        {"menuInici", Screen::PESTANYA_MENUPRINCIPAL, &MenuIniciManager::showMainMenu},
        {"chooseCharacter", Screen::PESTANYA_CHOOSECHARACTER, &MenuIniciManager::showGallery},
        {"explicacioCharacter", Screen::PESTANYA_EXPLICACIOCHARACTER, &MenuIniciManager::showSheet},
        {"evolved", Screen::PESTANYA_EXPLICACIOEVOLUCIO, &MenuIniciManager::showEvolvedSheet},
        {"triarCapitol", Screen::PESTANYA_TRIARCAPITOL, &MenuIniciManager::showChapters},
        {"triarNivell", Screen::PESTANYA_TRIARNIVELL, &MenuIniciManager::showLevels},
        {"settings", Screen::PESTANYA_SETTINGS, &MenuIniciManager::showSettings},
        {"shop", Screen::PESTANYA_SHOP, &MenuIniciManager::showShop},
        {"stage", Screen::PESTANYA_STAGESELECT, &MenuIniciManager::showStages},
    };
    for (const auto& entry : entries) {
        if (entry.key != key) continue;
        myPantallaActual = entry.screen;
        (this->*entry.show)();
    }
}

// Coins and skins may have changed since the last visit, so the purchase badges are worked out
// again each time.
void MenuIniciManager::showMainMenu() {
    mainMenu.trunvale->setActive(true);
    mainMenu.botonsMenuInici->setActive(true);
    mainMenu.menuInici->setBool("nomesFondoBool", false);
    ComprovarSiPotsComprarSkins();
}

void MenuIniciManager::showSettings() {
    screens.menuSettings->setActive(true);
    myAudioManager->ActualitzarSliders();
}

void MenuIniciManager::showShop() {
    screens.menuShop->setActive(true);
}

}  // namespace trunvale
