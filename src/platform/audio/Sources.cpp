/*
 * Forwards a scene's requests for sound to the Audio among its world's services, and drops them
 * where that is null.
 */
#include "platform/audio/Sources.h"

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"

namespace trunvale {

void MusicSource::play(std::string_view clip) {
    // The music volume belongs to the shared Audio, so this puts back the source's own if another
    // has changed it.
    setVolume(volume_);
    if (Audio* audio = world().services().audio) audio->playMusic(clip);
}

void MusicSource::setVolume(float volume) {
    volume_ = volume;
    if (Audio* audio = world().services().audio) audio->setMusicVolume(volume);
}

void MusicSource::onDisable() {
    if (Audio* audio = world().services().audio) audio->stopMusic();
}

void SoundSource::playOnce(std::string_view clip, float scale) {
    if (Audio* audio = world().services().audio) audio->playSound(clip, scale);
}

void SoundSource::setVolume(float volume) {
    if (Audio* audio = world().services().audio) audio->setSoundVolume(volume);
}

}  // namespace trunvale
