#pragma once

#include "platform/audio/Sources.h"
#include "platform/ui/Control.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {

/// The numbers of the sound effects, named for their clips. Nothing plays for 2 and 12.
namespace sound {
enum : int {
    punch,
    cartoonPop,
    explosio1 = 3,
    vidreTrencantse,
    derrape,
    giroEvil,
    ohNoNerdKid,
    risaMalefica,
    achoo,
    securityCrit,
    monedes,
    protagonistaCritUlls = 13,
    protagonistaCritPrincipi,
    teenCrit,
    teenAtac,
    recarregarArma,
    explosioSindria,
    metralletaTomates,
    punyalades,
    aplastament,
    swoosh,
    angrySorpresa,
    despistatCaiguda,
    frightenedCrit,
    frightenedSusto,
    officeCops,
    securityEntrada,
    sportsCaiguda,
    sportsSiu,
    thiefCaiguda,
    thiefSwoosh,
    companyLlancament,
};
}

namespace music {
enum : int { musicaMenus, musicaMenus_tranquila, musicaPartida };
}

/// A scene's sounds and music by number, at the store's volumes.
class AudioManager : public Component {
public:
    void FerSonarAudio(int numAudio);
    void FerSonarMusica(int nomMusica);

    void CanviarValorSlider_Musica();
    void CanviarValorSlider_Sounds();
    void ActualitzarSliders();

    void onCreate() override;

    Ref<MusicSource> myMusicAudioSource;
    Ref<SoundSource> mySoundAudioSource;
    Ref<Slider> sliderMusica, sliderSounds;

private:
    Ref<DadesGuardadesManager> myDadesGuardadesManager;
};

}  // namespace trunvale
