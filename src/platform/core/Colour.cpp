/*
 * Makes a Colour from hue, saturation and value, or from text, keeping no state between calls.
 */
#include "platform/core/Colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace trunvale {
namespace {

// Deep enough to be read on a pale panel.
constexpr std::pair<std::string_view, std::uint32_t> namedColours[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xDC2A22},    {"orange", 0xEE6A0A}, {"yellow", 0xFFCB24},
    {"green", 0x1F8A4C}, {"blue", 0x2F6FE0},  {"purple", 0x8146CF}, {"pink", 0xD8237F},
};

}  // namespace

Colour Colour::hsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        // Hue 0 at full saturation and value gives k = 5, 3 and 1, so red keeps all its value and
        // green and blue lose theirs.
        const float k = std::fmod(phase + hue * 6, 6.0F);
        return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0F, 1.0F));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Colour> Colour::parse(std::string_view text) {
    for (const auto& [name, rgb] : namedColours) {
        if (name == text) return hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and gives
    // nothing.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};
    // "#FF000080" is red with alpha 128/255.
    return text.size() == 7 ? hex(digits) : hex(digits >> 8, static_cast<float>(digits & 255) / 255);
}

}  // namespace trunvale
