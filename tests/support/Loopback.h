#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "driver/Session.h"
#include "platform/audio/Mixer.h"

namespace trunvale {

/// The real mixer, on a device that gives its output to the test. Samples are floats, so that clipping would show.
class Loopback {
public:
    static constexpr std::size_t samplesPerFrame = std::size_t{2} * Mixer::rate / 60;

    explicit Loopback(const Assets& assets = threadAssets())
        : device_(alcLoopbackOpenDeviceSOFT(nullptr)),
          mixer_(Mixer::open(assets, device_,
                             {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT})) {}

    Mixer& mixer() { return *mixer_; }

    /// Adds to `heard` what the device plays in the time of that many frames of the game, which updates the mixer once,
    /// as if the frame had begun at `began`.
    void play(int frames = 1, std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now()) {
        mixer_->update(began);
        const std::size_t count = frames * samplesPerFrame;
        heard.resize(heard.size() + count);
        alcRenderSamplesSOFT(device_, &heard[heard.size() - count], static_cast<ALCsizei>(count / 2));
    }
    /// Forgets what was heard, and listens afresh.
    const std::vector<float>& listen(float seconds) {
        heard.clear();
        for (long left = std::lround(seconds * 60); left > 0; --left) play();
        return heard;
    }

    /// Left and right in turn.
    std::vector<float> heard;

private:
    ALCdevice* device_;
    std::unique_ptr<Mixer> mixer_;
};

inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// 1 if the two begin with the same wave at any loudness, and about 0 if they have nothing to do with each other.
inline double likeness(std::span<const float> a, std::span<const float> b) {
    double ab = 0, aa = 1e-12, bb = 1e-12;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

/// That many frames of a clip from its start, in the heard samples' units.
inline std::vector<float> waveOf(std::string_view clip, std::size_t frames) {
    std::vector<std::int16_t> decoded(frames * Vorbis::channels);
    Vorbis(threadAssets(), clip).readLooping(decoded);
    return {decoded.begin(), decoded.end()};
}

/// Whether that wave is most of what was heard, after the limiter's short delay.
inline bool sounds(std::span<const float> heard, std::span<const float> wave) {
    for (std::size_t delay = 0; delay < 128 && delay + wave.size() <= heard.size(); delay += 2) {
        if (likeness(heard.subspan(delay), wave) > 0.9) return true;
    }
    return false;
}

/// Whether the first quarter of a second of that clip is most of what was heard.
inline bool beginsWith(std::span<const float> heard, std::string_view clip) {
    return sounds(heard, waveOf(clip, 15 * Loopback::samplesPerFrame / Vorbis::channels));
}

}  // namespace trunvale
