#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Graphic.h"

namespace trunvale {

struct TextStyle {
    enum class Align { Start, Centre, End };

    /// The name of a baked font: "heading" or "speech".
    std::string_view font = "heading";
    /// The em, in layout units. A text that does not fit shrinks, but not below `smallest`.
    float size = 48;
    float smallest = 28;
    Colour colour;
    /// In ems, so that they shrink with the text. An outline is at most 0.2.
    float outline = 0;
    Colour outlineColour{0, 0, 0, 1};
    /// How far down a copy in the outline's colour lies.
    float shadow = 0;
    float lineHeight = 1.12F;
    /// From the left, and from the top.
    Align across = Align::Centre;
    Align down = Align::Centre;
    bool wraps = true;
};

/// UTF-8 text in its object's rectangle. `<color=red>`, `<color=#RRGGBB>` or `<#RRGGBB>` colours it up to `</color>`.
class Label : public Graphic {
public:
    explicit Label(const TextStyle& style, std::string_view text = {});

    const TextStyle& style() const { return style_; }
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Without the tags.
    std::string plainText() const;
    int characterCount() const { return static_cast<int>(characters_.size()); }

    /// Whether it is too large for a rectangle of that size even at its smallest.
    bool overflows(Vec2 size) const;
    /// The em at which it is shown there.
    float sizeIn(Vec2 size) const;
    /// Shows it no larger than that em, so that labels that stand together can share the size of the smallest.
    void limitSize(float em);
    /// The room that it takes at its full size, with its lines broken to that width.
    Vec2 extentAt(float width) const;

    /// Reads its font then, and not in the middle of a frame.
    void onCreate() override;
    void paint(Painter& painter, const Plane& plane, Vec2 size, const Colour& tint) const override;

    /// Only so many are drawn, each where it stands in the whole text.
    int visibleCharacters = std::numeric_limits<int>::max();

private:
    struct Character {
        char32_t code;
        std::optional<Colour> colour;
    };
    struct Arrangement {
        std::optional<Vec2> room;
        float em = 0;
        bool fits = true;
        /// One to a character, in ems: from the start of its line, on the baseline.
        std::vector<Vec2> pens;
    };

    const Font& font() const;
    const Arrangement& arrangeIn(Vec2 size) const;
    /// Gives the size of the text, in ems, with its lines broken to that width.
    Vec2 breakLines(float width) const;

    TextStyle style_;
    float largest_ = std::numeric_limits<float>::infinity();
    std::string text_;
    std::vector<Character> characters_;
    mutable const Font* font_ = nullptr;
    mutable Arrangement arranged_;
};

}  // namespace trunvale
