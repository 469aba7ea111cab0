#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace trunvale {

class Assets;

/// Decodes a clip, a piece at a time, to interleaved stereo. A file that is not Ogg Vorbis is an Error that names it.
class Vorbis {
public:
    static constexpr int channels = 2;

    Vorbis(const Assets& assets, std::string_view clip);
    /// The frames of a clip as its last Ogg page tells them, without setting a decoder up, which costs a slow phone
    /// tens of milliseconds for a piece of music. 0 if the file tells none.
    static std::size_t framesOf(const Assets& assets, std::string_view clip);
    Vorbis(const Vorbis&) = delete;
    Vorbis& operator=(const Vorbis&) = delete;

    int rate() const { return rate_; }
    std::size_t frames() const { return frames_; }

    /// Fills all of `samples`: the clip's first frame follows its last directly.
    void readLooping(std::span<std::int16_t> samples);

private:
    std::string path_, file_;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    int rate_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace trunvale
