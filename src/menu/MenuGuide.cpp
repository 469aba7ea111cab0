// The popup in which the onion welcomes the player, asks and answers.
#include "menu/MenuIniciManager.h"
#include "menu/Typing.h"
#include "platform/scene/World.h"
#include "run/OnionController.h"

namespace trunvale {
namespace {

constexpr float secondsPerLetter = 0.01F;

// Decides the buttons under a page: one to go on, one to close, or the pair that accepts and
// denies.
enum class Answer { Next, Close, YesOrNo };

// The key also names the page's line in the texts, as in "advice.valia.line". Only pages with
// Answer::Next have a next.
struct Advice {
    std::string_view key;
    std::string_view pose;
    Answer answer;
    std::string_view next;
};

// The first eight pages form the welcome, each leading to the following one until "valia" closes
// it. The others stand alone and are opened by key.
constexpr Advice pages[] = {
    {"bienvenido", "admiracio", Answer::Next, "intencion"},
    {"intencion", "cellaFrunjida", Answer::Next, "posibilidad"},
    {"posibilidad", "nervios", Answer::Next, "survivor"},
    {"survivor", "admiracio", Answer::Next, "inventar"},
    {"inventar", "miradaMaliciosa", Answer::Next, "preparese"},
    {"preparese", "rabia", Answer::Next, "humor"},
    {"humor", "miradaMaliciosa", Answer::Next, "valia"},
    {"valia", "seguretat", Answer::Close},
    {"confirmarcompraskin", "admiracio", Answer::YesOrNo},
    {"estasSeguroResetProgress", "tristesa", Answer::YesOrNo},
    {"noTienesDinero", "tristesa", Answer::Close},
    {"skinDesbloqueada", "admiracio", Answer::Close},
};

// Gives null for an unknown key, which ActualitzarConsell checks before it reads the page.
const Advice* findPage(std::string_view key) {
    const auto* page = std::find_if(std::begin(pages), std::end(pages), [&](const Advice& a) { return a.key == key; });
    return page == std::end(pages) ? nullptr : page;
}

}  // namespace

// The popup value is what ApretarBotoAcceptar later goes by, so a question must be asked with the
// value of the action that a yes should start.
void MenuIniciManager::askGuide(popupActualEnum popup, std::string_view page) {
    myPopupActual = popup;
    ObrirPestanyaConsell();
    ActualitzarConsell(page);
}

void MenuIniciManager::ObrirPestanyaConsell() {
    guide.pestanyaConsell->setActive(true);
}

void MenuIniciManager::ActualitzarConsell(std::string_view stringConsell) {
    startSequence(CorrutinaEscriureLletraALletra(guide.textConsell, secondsPerLetter));
    const Advice* page = findPage(stringConsell);
    // False for each answer when there is no page, so the buttons set from it just below go off.
    const auto awaits = [&](Answer answer) { return page && page->answer == answer; };
    guide.botoAcceptarCompra->setActive(awaits(Answer::YesOrNo));
    guide.botoDenegarCompra->setActive(awaits(Answer::YesOrNo));
    guide.botoTancarPestanyaConsell->setActive(awaits(Answer::Close));
    if (!page) return;

    guide.textConsell->setText(store().text("advice." + std::string(page->key) + ".line"));
    guide.onionConsell->ActualitzarOnion(page->pose);
    guide.botoSeguentConsell->setActive(awaits(Answer::Next));
    // The view stays valid because it points to a literal in the table of pages. Pages without a
    // next leave the old value in place.
    if (awaits(Answer::Next)) proximConsellString = page->next;
    if (page->key == "noTienesDinero") world().log("no tienes dinero!!!");
}

void MenuIniciManager::SeguentConsell() {
    ActualitzarConsell(proximConsellString);
}

void MenuIniciManager::ApretarBotoResetProgress() {
    askGuide(popupActualEnum::RESETPROGRESS, "estasSeguroResetProgress");
}

// A yes means whatever question was asked last; with another popup value it does nothing. buySkin
// leaves the value alone, so a purchase cannot run on into the reset.
void MenuIniciManager::ApretarBotoAcceptar() {
    if (myPopupActual == popupActualEnum::ACCEPTARCOMPRA) buySkin();
    if (myPopupActual == popupActualEnum::RESETPROGRESS) resetProgress();
}

// The menu stays open through a reset, so what it already shows from the store has to be refreshed
// by hand: counters, padlocks and sliders. Closing the popup also sets myPopupActual to RES, so
// that another accept would not reset again.
void MenuIniciManager::resetProgress() {
    store().ResetejarValors();
    showProgressCounters();
    ActualitzarCandaus_Personatges();
    // A reset turns the volumes up again, and their sliders are right behind the popup.
    myAudioManager->ActualitzarSliders();
    store().SaveDades();
    ApretarBotoTancar();
}

}  // namespace trunvale
