/*
 * Creates the scene's sound service with its two sources, and the sliders that control it. Each
 * slider calls the service when it changes, and the service in turn holds a reference to each
 * slider.
 */
#include "scenes/kit/Sound.h"

namespace trunvale {
namespace {

Slider& addRow(Object& rows, const std::string& name, std::string_view icon, float y) {
    constexpr float height = 112;
    addImage(rows, name + "_icon", icon, {{height / 2, y}, Vec2{height}, anchor::left});
    // Stretches across the row less the icon's width: in a row 700 wide it runs from 112 to 700.
    return addSlider(rows, name, {{height / 2, y}, {-height, height}, anchor::left, anchor::right});
}

}  // namespace

AudioManager& addAudio(Object& scene) {
    Object& object = scene.addChild("AudioManager");
    auto& audio = object.add<AudioManager>();
    audio.myMusicAudioSource = object.add<MusicSource>();
    audio.mySoundAudioSource = object.add<SoundSource>();
    return audio;
}

// The rows sit a quarter of the height above and below the middle. At a height of 260 that is 65
// each way, which leaves 18 between two rows of 112.
void addVolumeSliders(Object& parent, AudioManager& audio, const Spot& spot) {
    Object& rows = addBox(parent, "volumes", spot);
    Slider& music = addRow(rows, "sliderMusica", "ui/kit/icon_music", spot.size.y / 4);
    music.onChange = calls(music, "CanviarValorSlider_Musica", audio, &AudioManager::CanviarValorSlider_Musica);
    audio.sliderMusica = music;
    Slider& sounds = addRow(rows, "sliderSounds", "ui/kit/icon_sound", -spot.size.y / 4);
    sounds.onChange = calls(sounds, "CanviarValorSlider_Sounds", audio, &AudioManager::CanviarValorSlider_Sounds);
    audio.sliderSounds = sounds;
}

}  // namespace trunvale
