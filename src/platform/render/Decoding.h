#pragma once

#include <string>

namespace trunvale {

/// A browser decodes pictures with its own decoder, off the thread that draws: a texture that is prepared ahead of its
/// use is decoded there. Elsewhere nothing decodes ahead, and stb decodes a texture as it is uploaded.
namespace ahead {

/// Begins to decode the PNG of that path, which is read from `file`. False where nothing decodes ahead.
bool decode(const std::string& path, const std::string& file);
bool isDecoded(const std::string& path);
/// Begun and neither done nor failed.
bool isDecoding(const std::string& path);
/// Fills `rows` rows of level 0 of the bound texture from `top` on, with those of what was decoded, once it is.
void upload(const std::string& path, bool singleChannel, int top, int rows);
/// Lets what was decoded go, or stops its decoding.
void forget(const std::string& path);

}  // namespace ahead
}  // namespace trunvale
