/*
 * Draws the coins offered after a race and pays them out. The prize goes from None to Offered in
 * PremiRandom, to Claimed once the video has been watched or enough offers have been declined, and
 * back to None when it is paid. Since these steps test the state first, a repeated press or a late
 * coroutine cannot pay the same prize twice.
 */
#include <fmt/core.h>

#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "run/PartidaManager.h"
#include "run/PrizeDraw.h"
#include "skins/Stills.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

/// The next one grants the prize anyway.
constexpr int mostDeclines = 4;

}  // namespace

void PartidaManager::PremiRandom() {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    // The upper bound is excluded, so this gives 2 to 5 coins.
    multiplicadorCoins = world().random().below(fewestPrizeCoins, mostPrizeCoins + 1);
    const std::vector<Character> premiRandomList = prizeCandidates(store.capitolTriat);
    // Candidates are repeated according to their weight, so an even draw over the list is a
    // weighted one over the characters. The list must not be empty.
    const int drawn = world().random().below(0, static_cast<int>(premiRandomList.size()));
    coinQueThaSortit = premiRandomList[drawn];
    prize = Prize::Offered;

    world().log(fmt::format("capitol triat{}", store.capitolTriat));
    world().log(fmt::format("count de la llista{}", premiRandomList.size()));
    world().log(fmt::format("numero random{}", drawn));
    world().log(fmt::format("numero que ha sortit{}", characterNumbers[coinQueThaSortit]));
    world().log(fmt::format("multiplicadorCoins_x{}", multiplicadorCoins));

    till.multiplicador_x->picture = &world().assets().picture(fmt::format("ui/hud/multiplier_{}x", multiplicadorCoins));
    const Picture* coin = &coinOf(world(), coinQueThaSortit);
    till.coinPantalla->picture = till.coinCalaix->picture = till.coinYouHave->picture = coin;
    // Still the balance before the prize; ActualitzarMonedesQueTens writes the new one after
    // paying.
    till.monedesQueTensText->setText(std::to_string(store.monedesQueTens[coinQueThaSortit]));
}

void PartidaManager::VideoVistCorrectament() {
    if (prize != Prize::Offered) return;
    prize = Prize::Claimed;
    myDadesGuardadesManager->intentsDePassarAnunci = 0;
    world().log("has vist el video tal i com déu mana!!!");
    results.finalPartidaScene->setTrigger("felicitatsTrigger");
    till.caixaRegistradora->setTrigger("calaixObreTrigger");
    startSequence(CorrutinaTempsEsperaFinsActualitzarMonedesQueTens());
}

// Four refusals are counted, and the fifth is treated as if the video had been watched, which also
// sets the count back to zero.
void PartidaManager::ApretarBotoNoVerAnuncio() {
    if (prize != Prize::Offered) return;
    int& declines = myDadesGuardadesManager->intentsDePassarAnunci;
    if (declines >= mostDeclines) return VideoVistCorrectament();
    ++declines;
    prize = Prize::None;
    till.caixaRegistradora->object().setActive(false);
    results.finalPartidaScene->setTrigger("queHacerAhoraTrigger");
}

Sequence PartidaManager::CorrutinaTempsEsperaFinsActualitzarMonedesQueTens() {
    // Gives the drawer time to open before the balance changes. Leaving during the wait pays at
    // once through beginLeaving.
    co_await seconds(2);
    ActualitzarMonedesQueTens();
}

/// Pays a prize that has been claimed and is still owed.
void PartidaManager::ActualitzarMonedesQueTens() {
    // The state is cleared before paying, so whichever of the coroutine and beginLeaving comes
    // second finds nothing owed.
    if (prize != Prize::Claimed) return;
    prize = Prize::None;
    myDadesGuardadesManager->addCoins(coinQueThaSortit, multiplicadorCoins);
    till.monedesQueTensText->setText(std::to_string(myDadesGuardadesManager->monedesQueTens[coinQueThaSortit]));
    myDadesGuardadesManager->SaveDades();
}

}  // namespace trunvale
