#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <chrono>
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
/// The effects that are there when it is made are decoded at once. One that arrives later is decoded a piece in each
/// `update` that has time to spare, one effect after the other, and is silent until it is whole, as it was until it
/// arrived. Music is decoded as it plays, a little in each `update`, and music that was asked for before its clip
/// arrived begins when it does.
class Mixer final : public Audio {
public:
    static constexpr int rate = 44100;
    /// One sound more than this takes the place of the oldest.
    static constexpr std::size_t voiceCount = 12;
    /// Of an effect that arrives while the game runs, in each `update`: some 20 ms of a slow phone's browser, where
    /// twice as many took up to 58 ms of a frame of the logo's.
    static constexpr std::size_t effectFramesPerUpdate = 16384;

    /// Takes over the device, which may be null. Gives null if no sound can be made with it.
    /// `attributes` are further pairs of name and value for its context.
    static std::unique_ptr<Mixer> open(const Assets& assets, ALCdevice* device, std::vector<ALCint> attributes = {});
    ~Mixer() override;

    void playMusic(std::string_view clip) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playSound(std::string_view clip, float scale) override;
    void setSoundVolume(float volume) override;

    /// Once a frame, which began at `frameBegan`: the effects that arrive are taken up only in a frame that has time to
    /// spare.
    void update(std::chrono::steady_clock::time_point frameBegan = std::chrono::steady_clock::now());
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

    /// An effect on its way to OpenAL.
    struct Decoding {
        Decoding(const Assets& assets, const std::string& clip) : clip(clip), decoder(assets, clip) {}
        std::string clip;
        Vorbis decoder;
        /// As far as it has been decoded.
        std::vector<std::int16_t> samples;
    };

    Mixer(const Assets& assets, Device device, ALCcontext* context);
    /// Those that have arrived and have not been seen.
    std::vector<std::string> newClips() const;
    /// Opens it, to decode it if it is an effect.
    void takeUp(const std::string& clip);
    /// Decodes that many more frames of the effect that is begun, and hands it over once it is whole.
    void decodeEffect(std::size_t frames);
    bool hasArrived(std::string_view clip) const;
    /// Takes up the next clip that has arrived since, if none is being decoded, and gives whether it did.
    bool keepUp();
    /// Opens the music asked for, once its clip has arrived, and gives whether it did.
    bool beginAwaitedMusic();
    /// Queues the music's next blocks in those that have been played, and restarts it if it ran dry.
    void feedMusic();
    Voice& spareVoice();

    const Assets& assets_;
    Device device_;
    ALCcontext* context_;

    std::map<std::string, ALuint, std::less<>> effects_;
    /// The effects that have been handed over, and the music.
    std::set<std::string, std::less<>> clipsSeen_;
    std::optional<Decoding> decoding_;
    /// Caught up only once every clip that has arrived has been taken up.
    int arrivalsSeen_ = 0;
    std::string awaitedMusic_;
    /// Updates done, and how many had been when the awaited music was asked for.
    long updates_ = 0;
    long musicAskedAt_ = 0;
    /// The last update that took effects up, or that had nothing to take up.
    long effectsTendedAt_ = 0;
    std::array<Voice, voiceCount> voices_;
    long soundsStarted_ = 0;
    float soundVolume_ = 1;

    std::optional<Vorbis> music_;
    ALuint musicSource_ = 0;
    /// OpenAL's own to begin with.
    float musicVolume_ = 1;
    /// A second and a half in all, which outlasts a change of scene.
    std::array<ALuint, 16> blocks_{};
    std::vector<ALuint> spareBlocks_;
};

}  // namespace trunvale
