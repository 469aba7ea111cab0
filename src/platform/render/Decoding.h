#pragma once

#include <string>
#include <string_view>

namespace trunvale {

/// A browser decodes pictures with its own decoder, off the thread that draws: a texture that is prepared ahead of its
/// use is decoded there. Elsewhere nothing decodes ahead, and stb decodes a texture as it is uploaded.
namespace ahead {

/// Begins to decode the PNG of that path. False where nothing decodes ahead.
bool decode(const std::string& path, std::string_view png);
bool isDecoded(const std::string& path);
/// Fills level 0 of the bound texture with what was decoded, and lets it go. False if it is not ready.
bool upload(const std::string& path, bool singleChannel);
void forget(const std::string& path);

}  // namespace ahead
}  // namespace trunvale
