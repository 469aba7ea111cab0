/*
 * Plays sounds and music by number and keeps their volumes in step with the store. The numbers
 * index two constant tables that give a clip's name and its own loudness. Playing reads the volume
 * from the store each time, while the slider methods write it there and to the source; nothing
 * here saves it to disk.
 */
#include "store/AudioManager.h"

#include <fmt/core.h>

#include "platform/scene/World.h"

namespace trunvale {
namespace {

struct Clip {
    std::string_view name;
    float scale = 0;
};

// The position is the sound's number, so the blank entries at 2 and 12 have to stay to keep the
// later ones in place.
constexpr Clip sounds[] = {
    {"punch", 0.2F},
    {"cartoonPop", 0.2F},
    {},
    {"explosio1", 0.2F},
    {"vidreTrencantse", 0.2F},
    {"derrape", 0.2F},
    {"giroEvil", 0.4F},
    {"ohNoNerdKid", 0.7F},
    {"risaMalefica", 0.2F},
    {"achoo", 1},
    {"securityCrit", 0.4F},
    {"monedes", 1},
    {},
    {"protagonistaCritUlls", 0.4F},
    {"protagonistaCritPrincipi", 0.4F},
    {"teenCrit", 0.7F},
    {"teenAtac", 0.7F},
    {"recarregarArma", 0.2F},
    {"explosioSindria", 0.2F},
    {"metralletaTomates", 0.2F},
    {"punyalades", 0.2F},
    {"aplastament", 0.2F},
    {"swoosh", 0.2F},
    {"angrySorpresa", 0.15F},
    {"despistatCaiguda", 0.2F},
    {"frightenedCrit", 0.3F},
    {"frightenedSusto", 0.3F},
    {"officeCops", 0.2F},
    {"securityEntrada", 0.3F},
    {"sportsCaiguda", 0.4F},
    {"sportsSiu", 0.4F},
    {"thiefCaiguda", 0.3F},
    {"thiefSwoosh", 0.3F},
    {"companyLlancament", 0.3F},
};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(sounds) == sound::companyLlancament + 1);

constexpr float musicScale = 0.1F;
constexpr Clip pieces[] = {{"musicaMenus", musicScale}, {"musicaMenus_tranquila", 0.8F}, {"musicaPartida", musicScale}};

/// A volume from a save file may be any number.
float audible(float volume) {
    return std::clamp(volume, 0.0F, 1.0F);
}

}  // namespace

void AudioManager::onCreate() {
    myDadesGuardadesManager = world().find<DadesGuardadesManager>();
}

void AudioManager::FerSonarAudio(int numAudio) {
    mySoundAudioSource->setVolume(audible(myDadesGuardadesManager->volumSounds));
    // An unknown number is ignored, so callers need not check theirs.
    if (!mySoundAudioSource->isEnabled() || numAudio < 0 || numAudio >= std::ssize(sounds)) return;
    const Clip& clip = sounds[numAudio];
    if (!clip.name.empty()) mySoundAudioSource->playOnce(clip.name, clip.scale);
}

void AudioManager::FerSonarMusica(int nomMusica) {
    world().log("fem sonar musica!");
    if (nomMusica < 0 || nomMusica >= std::ssize(pieces)) return;
    // The player's volume and the piece's scale multiply: 0.5 with musicaMenus_tranquila gives 0.5
    // * 0.8 = 0.4.
    myMusicAudioSource->setVolume(audible(myDadesGuardadesManager->volumMusica) * pieces[nomMusica].scale);
    myMusicAudioSource->play(pieces[nomMusica].name);
    if (nomMusica == music::musicaPartida) world().log(fmt::format("volumMusica{}", myMusicAudioSource->volume()));
}

void AudioManager::CanviarValorSlider_Musica() {
    myDadesGuardadesManager->volumMusica = sliderMusica->value();
    myMusicAudioSource->setVolume(sliderMusica->value() * musicScale);
}

void AudioManager::CanviarValorSlider_Sounds() {
    myDadesGuardadesManager->volumSounds = sliderSounds->value();
    mySoundAudioSource->setVolume(sliderSounds->value());
}

// The other direction from the two methods above: the sliders take on what the store holds, as is
// needed after its values change elsewhere.
void AudioManager::ActualitzarSliders() {
    sliderMusica->setValue(myDadesGuardadesManager->volumMusica);
    sliderSounds->setValue(myDadesGuardadesManager->volumSounds);
}

}  // namespace trunvale
