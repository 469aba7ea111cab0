#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace trunvale {

class Assets;
class Audio;
struct Texture;

enum class Severity { Debug, Error };

void logToStandardError(Severity severity, std::string_view line);

/// The local wall-clock time, in ticks of 100 ns since the first of January of the year 1.
std::uint64_t localTicks();

/// All that a world gets from its host.
struct Services {
    Assets* assets = nullptr;
    /// None means silence.
    Audio* audio = nullptr;
    std::string dataFolder;
    std::uint64_t seed = 1;
    std::function<void(Severity, std::string_view)> log = logToStandardError;
    std::function<std::uint64_t()> wallClock = localTicks;
    /// Optional: hears that a file in the data folder has changed, and tells whether it could keep it.
    std::function<bool()> dataChanged;
    /// Optional: gets the textures of a scene that is loading, ahead of their first use.
    std::function<void(const Texture&)> prepareTexture;
};

}  // namespace trunvale
