/*
 * Leads from the finish animation to the prize. If the level gives a skin or stage not yet owned,
 * a popup waits for the player's choice before the final menus; otherwise the menus come at once.
 * The prize is drawn some seconds later, unless the player has left by then. Owning an unlock is
 * saved before the choice, so leaving early costs the choice but not the skin.
 */
#include <fmt/core.h>

#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "run/PartidaManager.h"
#include "run/ProgressUnlocks.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

constexpr float secondsUntilPrize = 9;

void showPopup(const UnlockPopups& popups, const ProgressUnlock& unlock) {
    // A skin lights two children, one named after the character and one after the character and
    // skin number; a stage has a popup of its own, with a picture chosen by number.
    if (unlock.who) {
        Object& popup = *popups.pantallaUnlocked;
        popup.descendant(fmt::format("unlocked_{}", characterKeys[*unlock.who])).setActive(true);
        popup.descendant(fmt::format("unlocked_{}{}", characterKeys[*unlock.who], unlock.number)).setActive(true);
        popup.setActive(true);
    } else {
        Assets& assets = popups.unlocked_stage->world().assets();
        popups.unlocked_stage->picture = &assets.picture(fmt::format("ui/stages/stage_{}", unlock.number));
        popups.pantallaStageUnlocked->setActive(true);
    }
}

// An unlock stays owned whatever is chosen; this decides just what is in use. For a stage,
// anything but useTheNew keeps the current one.
void applyChoice(DadesGuardadesManager& store, const ProgressUnlock& unlock, int choice) {
    if (!unlock.who) {
        if (choice == UnlockPopups::useTheNew) store.stageTriat = unlock.number;
        return;
    }
    std::vector<bool>& active = store.skinsActivades[*unlock.who];
    if (choice == UnlockPopups::useTheNew) {
        // Switches off the skins numbered below the new one: for skin 6 these are 0 to 5.
        std::fill_n(active.begin(), unlock.number, false);
        active[unlock.number] = true;
    } else if (choice == UnlockPopups::useBoth) {
        // For the first extra skin, both means the original look as well. For later ones the new
        // skin joins those already active.
        if (unlock.number == 1) active[0] = true;
        active[unlock.number] = true;
    }
}

}  // namespace

// Grants the first entry for the chosen chapter and level that is not owned yet, or returns null.
// Calling it again is harmless, which matters because beginLeaving does so too. The pointer leads
// into the constant table and stays valid.
const ProgressUnlock* PartidaManager::grantUnlock() const {
    DadesGuardadesManager& store = *myDadesGuardadesManager;
    for (const ProgressUnlock& unlock : progressUnlocks) {
        std::vector<bool>& owned =
            unlock.who ? store.skinsDesbloquejades[*unlock.who] : store.stagesDesbloquejats_boolArray;
        if (unlock.chapter != store.capitolTriat || unlock.level != store.nivellTriat || owned[unlock.number]) continue;
        owned[unlock.number] = true;
        store.SaveDades();
        return &unlock;
    }
    return nullptr;
}

void PartidaManager::ComprovarSiEsDesbloquejaSkin() {
    if (leaving) return;
    cas_pantallaUnlocked = grantUnlock();
    if (cas_pantallaUnlocked) return showPopup(popups, *cas_pantallaUnlocked);
    startSequence(CorrutinaMenusFinalPartida());
}

void PartidaManager::ApretarBotoUseThisSkin(int numeroBoto) {
    // Taking the unlock out leaves null behind, so a second press neither applies the choice again
    // nor starts the menus twice.
    const ProgressUnlock* unlock = std::exchange(cas_pantallaUnlocked, nullptr);
    if (!unlock) return;
    applyChoice(*myDadesGuardadesManager, *unlock, numeroBoto);
    myDadesGuardadesManager->SaveDades();
    popups.pantallaUnlocked->setActive(false);
    popups.pantallaStageUnlocked->setActive(false);
    startSequence(CorrutinaMenusFinalPartida());
}

Sequence PartidaManager::CorrutinaMenusFinalPartida() {
    const int place = posicioProtaAlRanking;
    results.finalPartidaScene->object().setActive(true);
    ActualitzarTextosFinalPartida(place);
    world().log(fmt::format("posicioFinal{}", place));
    // The same bands as the result texts: place 4 gives 2, place 9 gives 1 and place 10 gives 0.
    results.finalPartidaScene->setInteger("victoriaInt", place <= 4 ? 2 : place <= 9 ? 1 : 0);
    co_await seconds(secondsUntilPrize);
    // A menu button may have been pressed during the wait, and then no prize is to be offered.
    if (leaving) co_return;

    PremiRandom();
    till.caixaRegistradora->object().setActive(true);
    results.finalPartidaScene->setTrigger("premiTrigger");
}

void PartidaManager::ActualitzarTextosFinalPartida(int posicioFinal) const {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    const std::string band = posicioFinal <= 4   ? "run.result.early"
                             : posicioFinal <= 9 ? "run.result.late"
                                                 : "run.result.tooLate";
    // First place has a title of its own but shares its remarks with places two to four.
    results.textPosicio->setText(store.text(posicioFinal == 1 ? "run.result.first.title" : band + ".title"));
    results.textExplicacioPosicio->setText(store.text(band + ".remark"));
    results.textExplicacioPosicio2->setText(store.text(band + ".afterthought"));
}

}  // namespace trunvale
