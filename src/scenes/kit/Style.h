/*
 * Holds the colours and text styles that the screens share. The style functions return plain
 * values, so a caller can change its own copy, as addTextButton does with wrapping, without
 * touching the others.
 */
#pragma once

#include "platform/ui/Label.h"

namespace trunvale {

namespace palette {
// Also the outline of headings and the default colour of print and speech, so a change here shows
// in nearly all text made with these styles.
constexpr Colour plum = Colour::hex(0x3A1437);
constexpr Colour cream = Colour::hex(0xFFF6E0);
constexpr Colour tomato = Colour::hex(0xF0392F);
constexpr Colour cherry = Colour::hex(0xB01E3A);
constexpr Colour orange = Colour::hex(0xFF7F1F);
constexpr Colour yellow = Colour::hex(0xFFCB24);
constexpr Colour lime = Colour::hex(0x4CC23F);
constexpr Colour leaf = Colour::hex(0x1F8A4C);
constexpr Colour teal = Colour::hex(0x14B8B0);
constexpr Colour blue = Colour::hex(0x2F6FE0);
constexpr Colour grape = Colour::hex(0x8146CF);
constexpr Colour pink = Colour::hex(0xF0489A);
constexpr Colour lilac = Colour::hex(0xE3D6F7);
constexpr Colour sky = Colour::hex(0x9ADCF5);
constexpr Colour mint = Colour::hex(0xD5EDE6);
// Takes Colour's default value and would change with it.
constexpr Colour white;
}  // namespace palette

/// Outlined, for buttons and titles: it can be read on anything.
constexpr TextStyle heading(float size, Colour colour = palette::white) {
    return {.size = size, .colour = colour, .outline = 0.11F, .outlineColour = palette::plum, .shadow = 0.06F};
}

/// The headings' letters without their outline, for paper and price tags.
constexpr TextStyle print(float size, Colour colour = palette::plum) {
    return {.size = size, .colour = colour};
}

// Uses a font of its own, with looser lines, and is the only style here that lets the caller
// choose the alignment.
constexpr TextStyle speech(float size, TextStyle::Align across = TextStyle::Align::Centre,
                           Colour colour = palette::plum) {
    return {.font = "speech", .size = size, .colour = colour, .lineHeight = 1.15F, .across = across};
}

}  // namespace trunvale
