#pragma once

#include <string_view>

namespace trunvale {

/// Where sound goes. A clip is named by its file in assets/audio, without ".ogg". Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// From its beginning, looping, in place of the music that was playing.
    virtual void playMusic(std::string_view clip) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Once, on top of the sounds that are playing, at `scale` times the sound volume.
    virtual void playSound(std::string_view clip, float scale) = 0;
    /// Also for the sounds that are playing.
    virtual void setSoundVolume(float volume) = 0;
};

}  // namespace trunvale
