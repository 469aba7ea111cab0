#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace trunvale {

/// Not premultiplied; white unless said otherwise.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Colour hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 255) / 255, static_cast<float>((rgb >> 8) & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    /// All three between 0 and 1.
    static Colour hsv(float hue, float saturation, float value);
    /// Reads "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
    static std::optional<Colour> parse(std::string_view text);

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

}  // namespace trunvale
