/*
 * Starts the menu scene and runs its intro, its languages and its small tabs. onStart looks up the
 * services that the rest of the class reaches through its members, then plays the intro or jumps
 * past it. With no chapter unlocked, the intro ends in the language tab; a choice there rewrites
 * the fixed labels and closes the tab, which leads on to the guide's welcome unless the settings
 * are open. The popups opened here are noted in myPopupActual, and closing sets it back to RES.
 */
#include "menu/MenuIniciManager.h"

#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "store/Texts.h"

namespace trunvale {
namespace {

constexpr float introSeconds = 7.3F;
constexpr float pauseAfterIntro = 1;

}  // namespace

void MenuIniciManager::onStart() {
    // Has to come first: store() dereferences this reference, and the choice of intro below
    // already uses it.
    myDadesGuardadesManager = world().find<DadesGuardadesManager>();
    myAudioManager = world().find<AudioManager>();
    myAdsManager = world().find<AdsManager>();
    showProgressCounters();

    // Reads the flag and clears it in one step, so the intro plays on the first visit and later
    // ones skip it until the flag is set again.
    if (std::exchange(store().estasEntrantAlJoc, false)) {
        startSequence(CorrutinaIniciJoc());
    } else {
        mainMenu.menuInici->setTrigger("saltarIntroTrigger");
    }

    // Gives hideScreens figures to switch off even before any sheet has been opened.
    prefabMostrat = characters[Character::angry].prefab;
    prefabEvolvedMostrat = characters[Character::evil].evolvedPrefab;
    ActualitzarCandaus_Personatges();
    ActualitzarIdioma_Botons_Titols();
    myAdsManager->anuncisDelMenuInici = true;
    ComprovarSiPotsComprarSkins();
}

// The chapter buttons only change the page to head for; the strip itself moves here, frame by
// frame.
void MenuIniciManager::onFrame(float dt) {
    stories.comicGeneral.slide(dt);
    capitolsNull.slide(dt);
}

Sequence MenuIniciManager::CorrutinaIniciJoc() {
    mainMenu.animacioInici->setActive(true);
    mainMenu.menuInici->setTrigger("animacioIniciTrigger");
    co_await seconds(introSeconds);
    // The first press of play opens it.
    if (introStoryDue()) startSequence(prepareStory(entryOf(personatgeSeleccionatEnum::PROTAGONISTA).story));
    mainMenu.tintColor->setActive(true);
    co_await seconds(pauseAfterIntro);
    if (store().capitolsDesbloquejats == 0) ObrirPestanyaIdiomes();
}

void MenuIniciManager::ObrirPestanyaIdiomes() {
    myPopupActual = popupActualEnum::PESTANYAIDIOMES;
    tabs.pestanyaIdiomes->setActive(true);
}

// A number outside the list keeps the current language, yet the labels are still rewritten and the
// tab closes. The choice is not saved here, but goes along with the next SaveDades, such as the
// one on leaving the settings.
void MenuIniciManager::SeleccionarIdioma(int numIdioma) {
    if (numIdioma >= 0 && numIdioma < std::ssize(TextFile::languages)) store().idiomaGeneral = numIdioma;
    ActualitzarIdioma_Botons_Titols();
    ApretarBotoTancar();
}

void MenuIniciManager::ActualitzarIdioma_Botons_Titols() {
    for (const FixedLabel& fixed : fixedLabels) fixed.label->setText(textWith(fixed.key, fixed.detail));
}

std::string MenuIniciManager::textWith(std::string_view key, std::string_view detail) const {
    std::string text = store().text(key);
    // Only the first gap is filled: "Level {}" with "3" gives "Level 3". A text without a gap
    // comes back unchanged.
    if (const std::size_t gap = text.find("{}"); gap != std::string::npos) text.replace(gap, 2, detail);
    return text;
}

void MenuIniciManager::ObrirPestanyaCredit() {
    myPopupActual = popupActualEnum::CREDIT;
    tabs.pestanyaCredit->setActive(true);
}

void MenuIniciManager::ApretarBotoTancar() {
    // The guide is hidden before the language tab is looked at, because closing that tab may open
    // the guide again for the welcome.
    guide.pestanyaConsell->setActive(false);
    if (tabs.pestanyaIdiomes->isActive()) {
        tabs.pestanyaIdiomes->setActive(false);
        if (myPantallaActual != pantallaActualEnum::PESTANYA_SETTINGS) {
            askGuide(popupActualEnum::PESTANYA_CONSELL, "bienvenido");
        }
    }
    tabs.pestanyaMonedes->setActive(false);
    tabs.pestanyaCredit->setActive(false);
    myPopupActual = popupActualEnum::RES;
}

}  // namespace trunvale
