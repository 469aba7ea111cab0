#include "platform/audio/Vorbis.h"

#include "platform/core/Error.h"
#include "platform/files/Assets.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace trunvale {

namespace {

std::string pathOf(std::string_view clip) {
    return "audio/" + std::string(clip) + ".ogg";
}

}  // namespace

Vorbis::Vorbis(const Assets& assets, std::string_view clip)
    : path_(pathOf(clip)),
      file_(assets.read(path_)),
      decoder_(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file_.data()),
                                      static_cast<int>(file_.size()), nullptr, nullptr),
               stb_vorbis_close) {
    if (decoder_) frames_ = stb_vorbis_stream_length_in_samples(decoder_.get());
    if (frames_ == 0) throw Error("assets/" + path_ + ": not an Ogg Vorbis file");
    rate_ = static_cast<int>(stb_vorbis_get_info(decoder_.get()).sample_rate);
}

std::size_t Vorbis::framesOf(const Assets& assets, std::string_view clip) {
    // A page begins "OggS", version 0, a byte of flags, and the granule position: for Vorbis, the frames decoded by the
    // end of the last packet that ends on the page, little-endian in 8 bytes, all ones if none ends there.
    constexpr std::size_t granule = 6, header = 27;
    const std::string file = assets.read(pathOf(clip));
    for (std::size_t page = file.size(); page > 0 && (page = file.rfind("OggS", page - 1)) != std::string::npos;) {
        if (file.size() - page < header || file[page + 4] != 0) continue;
        std::uint64_t frames = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            frames |= std::uint64_t{static_cast<unsigned char>(file[page + granule + i])} << (8 * i);
        }
        if (frames != ~std::uint64_t{0}) return frames;
    }
    return 0;
}

void Vorbis::readLooping(std::span<std::int16_t> samples) {
    bool rewound = false;
    while (!samples.empty()) {
        const std::size_t read = stb_vorbis_get_samples_short_interleaved(decoder_.get(), channels, samples.data(),
                                                                          static_cast<int>(samples.size()));
        if (read == 0 && rewound) throw Error("assets/" + path_ + ": cannot be decoded");
        rewound = read == 0;
        if (rewound) stb_vorbis_seek_start(decoder_.get());
        samples = samples.subspan(read * channels);
    }
}

}  // namespace trunvale
