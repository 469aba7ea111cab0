// The characters' purses, and the prize that adds to them.
#include "menu/MenuIniciManager.h"
#include "platform/scene/World.h"
#include "run/PrizeDraw.h"

namespace trunvale {
namespace {

// How long the old total stays on show before the new one replaces it.
constexpr float secondsUntilCounted = 3;
constexpr float secondsAfterCounting = 2;

}  // namespace

void MenuIniciManager::ActualitzarMonedes() {
    // The purse and the coin's picture are both looked up by the selected character, so call this
    // again after the selection or the purse changes.
    sheet.monedesQueTensText->setText(std::to_string(store().monedesQueTens[selected().who]));
    sheet.iconaMonedes->picture = characters[selected().who].coin;
}

void MenuIniciManager::ApretarBotoPestanyaMonedes() {
    myPopupActual = popupActualEnum::PESTANYAMONEDES;
    tabs.pestanyaMonedes->setActive(true);
}

void MenuIniciManager::ApretarBoto_WatchAD() {
    ObrirPestanyaPremiAnunci();
    world().find<PrizeCooldown>().IniciarTimer();
}

// The draw must come before the payment, which uses the coin and amount that it picks. The purse
// is already credited when the sequence starts, so the waits affect only what is shown.
void MenuIniciManager::ObrirPestanyaPremiAnunci() {
    prize.pestanyaPremiAnunci->setActive(true);
    PremiRandom();
    Premi_ActualitzarMonedesQueTens();
    startSequence(CorrutinaTempsPestanyaPremiAnunciOberta());
}

void MenuIniciManager::PremiRandom() {
    // The upper bound is exclusive, hence the + 1 to let the largest prize be drawn.
    multiplicadorCoins = world().random().below(fewestPrizeCoins, mostPrizeCoins + 1);
    const std::vector<Character> premiRandomList = prizeCandidates(store().capitolsDesbloquejats);
    coinQueThaSortit = premiRandomList[world().random().below(0, static_cast<int>(premiRandomList.size()))];

    // The picture is indexed by the amount itself, so the list needs an entry at mostPrizeCoins.
    prize.multiplicador_x->picture = prize.multiplicador[multiplicadorCoins];
    for (const Ref<Image>& coin : prize.coins) coin->picture = characters[coinQueThaSortit].coin;
    // Reads the purse before the prize is added, so this shows the old total.
    prize.coinsQueTeniesAbansPremiText->setText(std::to_string(store().monedesQueTens[coinQueThaSortit]));
}

void MenuIniciManager::Premi_ActualitzarMonedesQueTens() {
    store().addCoins(coinQueThaSortit, multiplicadorCoins);
}

Sequence MenuIniciManager::CorrutinaTempsPestanyaPremiAnunciOberta() {
    co_await seconds(secondsUntilCounted);
    // The store is read again here, now with the prize included.
    prize.coinsQueTeniesAbansPremiText->setText(std::to_string(store().monedesQueTens[coinQueThaSortit]));
    co_await seconds(secondsAfterCounting);
    prize.pestanyaPremiAnunci->setActive(false);
}

}  // namespace trunvale
