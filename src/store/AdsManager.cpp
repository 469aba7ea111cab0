/*
 * Starts an advertising service, asks it for adverts and passes on how they ended. The flag
 * anuncisDelMenuInici decides whether the menu or the race hears of a rewarded advert, so it must
 * be right by the time the report arrives.
 */
#include "store/AdsManager.h"

#include "store/Persistence.h"

namespace trunvale {

AdsManager::AdsManager(std::unique_ptr<AdService> service)
    : playStoreID(TRUNVALE_PLAY_STORE_ID), appStoreID(TRUNVALE_APP_STORE_ID), service_(std::move(service)) {}

void AdsManager::onCreate() {
    keepOnlyTheFirst(*this);
}

void AdsManager::onStart() {
    // Listening comes first, so that no report made during initialisation is missed.
    service_->addListener(*this);
    InicialitzarAnunci();
}

void AdsManager::InicialitzarAnunci() {
    service_->initialise(isTargetPlayStore ? playStoreID : appStoreID, isTestAd);
}

void AdsManager::PlayInterstitialAd() {
    showIfReady(interstitialAd);
}

void AdsManager::PlayRewardedVideoAd() {
    showIfReady(rewardedVideoAd);
}

void AdsManager::onAdFinished(const std::string& placement, AdService::Result result) {
    if (result != AdService::Result::Finished) {
        if (!anuncisDelMenuInici) world().find<RunPrize>().ApretarBotoNoVerAnuncio();
        return;
    }
    if (placement == rewardedVideoAd && anuncisDelMenuInici) {
        world().find<MenuPrize>().ObrirPestanyaPremiAnunci();
        world().find<PrizeCooldown>().IniciarTimer();
    } else if (placement == rewardedVideoAd) {
        world().find<RunPrize>().VideoVistCorrectament();
    }
    if (placement == interstitialAd) world().log("ha acabat l'anunci obligatori");
}

void AdsManager::showIfReady(const std::string& placement) {
    // If no advert is ready the request is dropped, and no report follows from here.
    if (service_->isReady(placement)) service_->show(placement);
}

}  // namespace trunvale
