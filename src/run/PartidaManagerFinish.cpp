/*
 * Closes a race, whether it ends at the checkout or wasted. Reaching the goal settles the outcome
 * and starts a coroutine that brings the stand, the records, the unlock points and the chapter
 * progress up to date and saves them before its first wait. The animations follow, and last comes
 * the check for a new skin or stage. The level has to be unlocked before the chapter is tested,
 * because that test reads the count of unlocked levels.
 */
#include <fmt/core.h>

#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "run/CameraController.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

// Points add up over several races, so one finish in the first four places is enough, and so are
// two in places five to nine.
constexpr int pointsToUnlock = 6;

/// The worst place for which each of the products is still on the stand.
constexpr std::array<int, 12> leftUpToPlace{4, 4, 1, 9, 1, 1, 14, 1, 19, 4, 1, 1};

// A limit belongs to the better band: place 4 gives 6 points, place 5 gives 3, place 19 gives 1
// and place 20 gives none.
int pointsFor(int place) {
    if (place <= 4) return 6;
    if (place <= 9) return 3;
    if (place <= 14) return 2;
    return place <= 19 ? 1 : 0;
}

/// Lights the segments after the first `from`, up to number `to`, and the middle if that completes the ring.
void light(const UnlockRing::Layer& layer, int from, int to) {
    for (int i = from; i < to; ++i) layer.segments[i]->setActive(true);
    layer.middle->setActive(to == pointsToUnlock);
}

/// Keeps the better of the two, and shows the badge if an older record was beaten.
bool improve(int& record, int result, Object& badge) {
    // Zero stands for no record yet, so a first result is stored without the badge. Equalling a
    // record changes nothing.
    if (record != 0 && result >= record) return false;
    badge.setActive(record != 0);
    record = result;
    return true;
}

}  // namespace

void PartidaManager::HemArribatALaMeta() {
    // Tested before the outcome is written, so a race that is no longer running keeps the outcome
    // it has.
    if (!isRacing()) return;
    outcome = Outcome::Finished;
    rankingCreat = false;
    multiplicadorVelocitatEnemics = 0;
    startSequence(CorrutinaAnimacioMeta());
}

void PartidaManager::ObrirPantallaWasted() {
    if (!isRacing()) return;
    outcome = Outcome::Wasted;
    pantallaWasted->setActive(true);
}

Sequence PartidaManager::CorrutinaAnimacioMeta() {
    // Everything down to the save comes before the first wait, so cutting the animations short
    // does not undo the records or the points.
    ActualitzarAlimentsQueQuedenMeta();
    hud.botoKeepPressing->setActive(false);
    ActualitzarMillorPosicioITemps();
    if (myDadesGuardadesManager->isFrontierChosen()) {
        GestioDesbloqueigProximNivell();
    } else {
        // A level behind the frontier earns no points; its ring is simply shown complete.
        light(results.ring.fixed, 0, pointsToUnlock);
    }
    unlockNextChapter();
    myDadesGuardadesManager->SaveDades();
    if (isLastOfChapter()) {
        results.nextLevelText->setText(myDadesGuardadesManager->text("run.nextChapter"));
        results.numeroDelNextLevelText->object().setActive(false);
    }
    myCamera->ZoomCamera();
    co_await seconds(1);

    myPlayer->FerAnimacioGolpejar();
    co_await seconds(0.2F);

    checkout.meta->setTrigger("carregarTrigger");
    myPlayer->myAnimator->setTrigger("fumProductesTrigger");
    co_await seconds(0.8F);

    myPlayer->myAnimator->setTrigger("embranzidaTrigger");
    myPlayer->myAnimator->setTrigger("fugirTrigger");
    co_await seconds(0.5F);

    ComprovarSiEsDesbloquejaSkin();
}

// The children of puntsAliments must stand in the order of leftUpToPlace. In place 10 the two
// products with limits 14 and 19 remain; from place 20 on nothing does, and both the player's and
// the checkout's animators are told so.
void PartidaManager::ActualitzarAlimentsQueQuedenMeta() const {
    for (int i = 0; i < std::ssize(leftUpToPlace); ++i) {
        checkout.puntsAliments->child(i).setActive(posicioProtaAlRanking <= leftUpToPlace[i]);
    }
    const bool nothingLeft = posicioProtaAlRanking > *std::max_element(leftUpToPlace.begin(), leftUpToPlace.end());
    myPlayer->myAnimator->setBool("emptyHandedBool", nothingLeft);
    checkout.meta->setBool("emptyBool", nothingLeft);
}

void PartidaManager::ActualitzarMillorPosicioITemps() const {
    // Whole seconds, rounded down, are both shown and recorded: 125.9 becomes 125 and reads "2 min
    // 5 s".
    const int time = static_cast<int>(tempsDesIniciPartida);
    results.textPosicioFinal->setText(fmt::format("{} / {}", posicioProtaAlRanking, racerCount()));
    results.textTempsFinal->setText(fmt::format("{} min {} s", time / 60, time % 60));

    DadesGuardadesManager& store = *myDadesGuardadesManager;
    const int chapter = store.capitolTriat;
    const int level = store.nivellTriat;
    // The record tables are indexed by these two numbers, so a choice outside them still shows its
    // result but records nothing.
    if (chapter < 1 || chapter > chapterCount || level < 0 || level >= static_cast<int>(slotCount)) return;
    // The number of racers is stored along with an improved place, so that it belongs to the same
    // race as the place.
    if (improve(store.millorPosicioCapitol[chapter][level], posicioProtaAlRanking, *results.newRecord_posicio)) {
        store.numeroPersonatgesCapitol[chapter][level] = racerCount();
    }
    improve(store.millorTempsCapitol[chapter][level], time, *results.newRecord_temps);
}

// Adds this race's points to those held. With 2 held and 3 earned, the total is 5: two fixed
// segments, three animated ones, and the hint that the next level is still locked.
void PartidaManager::GestioDesbloqueigProximNivell() const {
    DadesGuardadesManager& store = *myDadesGuardadesManager;
    const int held = std::clamp(store.intentsAcumulats, 0, pointsToUnlock);
    const int earned = pointsFor(posicioProtaAlRanking);
    world().log(fmt::format("posicioProtaAlRanking{}", posicioProtaAlRanking));
    world().log(fmt::format("intents afegits{}", earned));

    // Points beyond a full ring are dropped. As held is never negative, the total is at least what
    // was earned, and the first animated segment cannot fall below index zero.
    const int total = std::min(held + earned, pointsToUnlock);
    light(results.ring.fixed, 0, held);
    light(results.ring.animated, total - earned, total);
    store.intentsAcumulats = total;
    results.ring.lockedHint->setActive(total < pointsToUnlock);
    if (total < pointsToUnlock) return;
    results.ring.estrelles->setActive(true);
    store.intentsAcumulats = 0;
    ++store.nivellsDesbloquejats;
}

void PartidaManager::unlockNextChapter() const {
    DadesGuardadesManager& store = *myDadesGuardadesManager;
    if (store.capitolTriat != store.capitolsDesbloquejats) return;
    // In a chapter of five levels, passing the fifth raises the count to 6, which gets past this
    // test. The new chapter then begins with one level open.
    if (store.nivellsDesbloquejats <= store.levelsIn(store.capitolTriat)) return;
    ++store.capitolsDesbloquejats;
    store.nivellsDesbloquejats = 1;
}

bool PartidaManager::isLastOfChapter() const {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    return store.nivellTriat >= store.levelsIn(store.capitolTriat);
}

}  // namespace trunvale
