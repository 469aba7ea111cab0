#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/Vorbis.h"

namespace trunvale {

/// Plays the game's sound through OpenAL, whose current context belongs to the whole process: have one at a time.
/// Effects are decoded when it is made; music is decoded as it plays, a little in each `update`. A clip that has yet to
/// arrive is silent until it does, and music that was asked for then begins.
class Mixer final : public Audio {
public:
    static constexpr int rate = 44100;
    /// One sound more than this takes the place of the oldest.
    static constexpr std::size_t voiceCount = 12;

    /// Takes over the device, which may be null. Gives null if no sound can be made with it.
    /// `attributes` are further pairs of name and value for its context.
    static std::unique_ptr<Mixer> open(const Assets& assets, ALCdevice* device, std::vector<ALCint> attributes = {});
    ~Mixer() override;

    void playMusic(std::string_view clip) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playSound(std::string_view clip, float scale) override;
    void setSoundVolume(float volume) override;

    /// Once a frame.
    void update();
    void stopSounds();
    /// While it is suspended, all that plays stands still.
    void setSuspended(bool suspended);

private:
    using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

    struct Voice {
        ALuint source = 0;
        float scale = 0;
        long started = 0;
    };

    Mixer(const Assets& assets, Device device, ALCcontext* context);
    /// Those that have arrived and have not been loaded, or that many of them.
    void loadEffects(std::size_t most = SIZE_MAX);
    bool hasArrived(std::string_view clip) const;
    /// Loads the effects that have arrived since, and begins the music that waited for its clip.
    void keepUp();
    Voice& spareVoice();

    const Assets& assets_;
    Device device_;
    ALCcontext* context_;

    std::map<std::string, ALuint, std::less<>> effects_;
    std::set<std::string, std::less<>> clipsSeen_;
    int arrivalsSeen_ = 0;
    std::string awaitedMusic_;
    std::array<Voice, voiceCount> voices_;
    long soundsStarted_ = 0;
    float soundVolume_ = 1;

    std::optional<Vorbis> music_;
    ALuint musicSource_ = 0;
    /// A second and a half in all, which outlasts a change of scene.
    std::array<ALuint, 16> blocks_{};
    std::vector<ALuint> spareBlocks_;
};

}  // namespace trunvale
