/*
 * Shows text in three stages. setText turns UTF-8 and colour tags into characters_, arrangeIn
 * shrinks the em until the lines from breakLines fit, and paint draws the glyphs at the resulting
 * pens. arranged_ is a cache shared by the const methods: it holds for the size in room, and
 * whatever changes the text, the size limit or the pens has to reset room.
 */
#include "platform/ui/Label.h"

#include <bit>

#include "platform/files/Assets.h"
#include "platform/render/Painter.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr std::string_view opening = "<color=";
constexpr std::string_view shortOpening = "<#";
constexpr std::string_view closing = "</color>";
// Room for accents above the capitals, and for tails below the baseline.
constexpr float marginInEms = 0.15F;

/// The length of the colour tag that the text begins with, or 0.
std::size_t readTag(std::string_view text, std::optional<Colour>& colour) {
    if (text.starts_with(closing)) {
        // Tags do not nest: closing goes back to the label's own colour, not to an outer tag's.
        colour.reset();
        return closing.size();
    }
    if (!text.starts_with(opening) && !text.starts_with(shortOpening)) return 0;
    // In the short form start is 1, so the # stays in what Colour::parse gets. With six digits,
    // end is 8 and the tag's length 9.
    const std::size_t start = text.starts_with(opening) ? opening.size() : 1;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    const auto named = Colour::parse(text.substr(start, end - start));
    // A colour that does not parse leaves the tag in the text as plain characters.
    if (!named) return 0;
    colour = named;
    return end + 1;
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length. A stray continuation byte counts as one
    // character, and a cut-off character stops where the text does. Bytes C3 A9 have length 2: 3
    // from the lead, shifted by 6, with 29 hex added, is E9.
    const std::size_t length = std::min<std::size_t>(text.size(), std::clamp(std::countl_one(lead), 1, 4));
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3FU);
    text.remove_prefix(length);
    return code;
}

float share(TextStyle::Align align) {
    return align == TextStyle::Align::Start ? 0 : align == TextStyle::Align::Centre ? 0.5F : 1;
}

}  // namespace

Label::Label(const TextStyle& style, std::string_view text) : style_(style) {
    colour = style.colour;
    // Counters are rewritten many times a second, and should not allocate when they gain a digit.
    characters_.reserve(16);
    arranged_.pens.reserve(16);
    setText(text);
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    characters_.clear();
    arranged_.room.reset();
    std::optional<Colour> tagged;
    for (text = text_; !text.empty();) {
        if (const std::size_t tag = readTag(text, tagged)) {
            text.remove_prefix(tag);
        } else {
            characters_.push_back({takeCharacter(text), tagged});
        }
    }
    arranged_.pens.reserve(characters_.size());
}

std::string Label::plainText() const {
    std::string plain;
    std::optional<Colour> ignored;
    for (std::string_view rest = text_; !rest.empty();) {
        const std::size_t tag = readTag(rest, ignored);
        // Going byte by byte is enough, as no byte inside a longer UTF-8 character can look like
        // the start of a tag.
        if (tag == 0) plain += rest.front();
        rest.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    return plain;
}

bool Label::overflows(Vec2 size) const {
    return !arrangeIn(size).fits;
}

float Label::sizeIn(Vec2 size) const {
    return arrangeIn(size).em;
}

void Label::limitSize(float em) {
    if (em == largest_) return;
    largest_ = em;
    arranged_.room.reset();
}

void Label::paint(Painter& painter, const Plane& plane, Vec2 size, const Colour& tint) const {
    const Arrangement& arranged = arrangeIn(size);
    const Plane inEms = plane * Affine::from(Vec2{0}, 0, Vec2{arranged.em});
    const int count = std::min(visibleCharacters, characterCount());
    const auto pass = [&](float drop, float edge, const Colour* only) {
        for (int i = 0; i < count; ++i) {
            const Font::Glyph* glyph = font().glyph(characters_[i].code);
            if (!glyph || glyph->bounds.empty()) continue;
            const Vec2 pen = arranged.pens[i] - Vec2{0, drop};
            // A tag changes the hue only: the alpha is the label's, which also fades the outline
            // and shadow.
            const Colour own = only ? *only : characters_[i].colour.value_or(colour);
            painter.rectangle(inEms, {glyph->bounds.min + pen, glyph->bounds.max + pen}, font().texture.get(),
                              glyph->uv, {own.withAlpha(only ? own.a * colour.a : colour.a) * tint, Ink::Glyph, edge});
        }
    };
    // A glyph's own edge lies at 0.5, and lower values lie further out. With a spread of 0.2, an
    // outline of 0.1 gives 0.25.
    const float outerEdge = std::max(0.04F, 0.5F - style_.outline / font().spread / 2);
    if (style_.shadow > 0) pass(style_.shadow, outerEdge, &style_.outlineColour);
    if (style_.outline > 0) pass(0, outerEdge, &style_.outlineColour);
    pass(0, 0.5F, nullptr);
}

void Label::onCreate() {
    font();
}

const Font& Label::font() const {
    if (!font_) font_ = &world().assets().get<Font>(style_.font);
    return *font_;
}

const Label::Arrangement& Label::arrangeIn(Vec2 size) const {
    if (arranged_.room == size) return arranged_;
    arranged_.room = size;
    const float largest = std::min(style_.size, largest_);
    // A limit below the style's smallest wins: limited to 20, both ends are 20 and one try is
    // made.
    const float smallest = std::min(style_.smallest, largest);
    Vec2 needed{0};
    Vec2 room{0};
    // From 48 the next tries are 46.08 and about 44.24. max lands exactly on smallest, so the
    // comparison below ends the loop even if nothing fits.
    for (arranged_.em = largest;; arranged_.em = std::max(smallest, arranged_.em * 0.96F)) {
        room = size / arranged_.em;
        needed = breakLines(style_.wraps ? room.x : std::numeric_limits<float>::infinity());
        arranged_.fits = needed.x <= room.x && needed.y <= room.y;
        if (arranged_.fits || arranged_.em == smallest) break;
    }
    // Moves the pens from the text's top and its line of alignment into the rectangle. With 4 ems
    // of height and 2 needed, centring puts the top at 1 above the middle.
    const Vec2 corner{room.x * (share(style_.across) - 0.5F), room.y / 2 - (room.y - needed.y) * share(style_.down)};
    for (Vec2& pen : arranged_.pens) pen += corner;
    return arranged_;
}

Vec2 Label::extentAt(float width) const {
    const float room = style_.wraps ? width / style_.size : std::numeric_limits<float>::infinity();
    const Vec2 needed = breakLines(room) * style_.size;
    // breakLines has overwritten the shared pens, so the cached arrangement no longer holds.
    arranged_.room.reset();
    return needed;
}

Vec2 Label::breakLines(float width) const {
    auto& pens = arranged_.pens;
    pens.assign(characters_.size(), Vec2{0});
    float widest = 0;
    float baseline = -marginInEms - font().capHeight;
    for (std::size_t first = 0;; baseline -= style_.lineHeight) {
        // The line takes whole words for as long as they fit, and always one.
        std::size_t end = first;
        float lineWidth = 0;
        float x = 0;
        std::size_t i = first;
        for (; i < characters_.size() && characters_[i].code != '\n'; ++i) {
            const char32_t code = characters_[i].code;
            if (i > first) x += font().kerning(characters_[i - 1].code, code);
            pens[i] = {x, baseline};
            if (const Font::Glyph* glyph = font().glyph(code)) x += glyph->advance;
            // Outlines would otherwise close the gaps between letters, and above all between words.
            x += style_.outline * (code == ' ' ? 1.0F : 0.15F);
            if (code == ' ') continue;
            // Only with a word already in the line: a first word that is too wide runs on, and its
            // width then makes arrangeIn shrink the text.
            if (x > width && end > first) break;
            const char32_t next = i + 1 < characters_.size() ? characters_[i + 1].code : ' ';
            if (next == ' ' || next == '\n') {
                end = i + 1;
                lineWidth = x;
            }
        }
        for (std::size_t k = first; k < end; ++k) pens[k].x -= lineWidth * share(style_.across);
        widest = std::max(widest, lineWidth);
        if (i == characters_.size()) break;
        // What was scanned beyond end is placed again in the next line. A newline at the very end
        // gives an empty last line.
        first = characters_[i].code == '\n' ? i + 1 : end;
        while (characters_[i].code != '\n' && characters_[first].code == ' ') ++first;
    }
    // With a capHeight of 0.7, one line is 1 em high, and two at a lineHeight of 1.12 are 2.12.
    return {widest, marginInEms - baseline};
}

}  // namespace trunvale
