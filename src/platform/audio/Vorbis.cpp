#include "platform/audio/Vorbis.h"

#include "platform/core/Error.h"
#include "platform/files/Assets.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace trunvale {

Vorbis::Vorbis(const Assets& assets, std::string_view clip)
    : path_("audio/" + std::string(clip) + ".ogg"),
      file_(assets.read(path_)),
      decoder_(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file_.data()),
                                      static_cast<int>(file_.size()), nullptr, nullptr),
               stb_vorbis_close) {
    if (decoder_) frames_ = stb_vorbis_stream_length_in_samples(decoder_.get());
    if (frames_ == 0) throw Error("assets/" + path_ + ": not an Ogg Vorbis file");
    rate_ = static_cast<int>(stb_vorbis_get_info(decoder_.get()).sample_rate);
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
