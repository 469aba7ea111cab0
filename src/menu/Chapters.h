#pragma once

namespace trunvale {

/// Hue, saturation and value, each from 0 to 1.
struct ChapterColour {
    float hue;
    float saturation;
    float value;
};

ChapterColour colourOf(int chapter);

}  // namespace trunvale
