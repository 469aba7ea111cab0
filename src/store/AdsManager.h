#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "store/AdService.h"

namespace trunvale {

/// Those whom a finished advert concerns, which stand above the store and are found by these types.
class RunPrize {
public:
    virtual void VideoVistCorrectament() = 0;
    virtual void ApretarBotoNoVerAnuncio() = 0;

protected:
    ~RunPrize() = default;
};

class MenuPrize {
public:
    virtual void ObrirPestanyaPremiAnunci() = 0;

protected:
    ~MenuPrize() = default;
};

class PrizeCooldown {
public:
    virtual void IniciarTimer() = 0;

protected:
    ~PrizeCooldown() = default;
};

/// Connects the game to an advertising service, and routes its reports to the race or the menu.
class AdsManager : public Component, public AdService::Listener {
public:
    /// The game's identifiers are settings of the build.
    explicit AdsManager(std::unique_ptr<AdService> service);

    void InicialitzarAnunci();
    void PlayInterstitialAd();
    void PlayRewardedVideoAd();

    void onCreate() override;
    void onStart() override;
    void onAdFinished(const std::string& placement, AdService::Result result) override;

    std::string playStoreID;
    std::string appStoreID;
    std::string interstitialAd = "Interstitial_Android";
    std::string rewardedVideoAd = "Rewarded_Android";
    bool isTargetPlayStore = false;
    bool isTestAd = false;
    bool anuncisDelMenuInici = false;

private:
    void showIfReady(const std::string& placement);

    std::unique_ptr<AdService> service_;
};

}  // namespace trunvale
