#include "scenes/comics/Page.h"

#include "platform/files/Data.h"
#include "platform/ui/Canvas.h"
#include "scenes/comics/SpeechBubble.h"
#include "scenes/comics/Staging.h"
#include "scenes/kit/Widgets.h"

namespace trunvale {
namespace {

constexpr float paperMargin = 8;
constexpr float panelMargin = 20;
constexpr float gutter = 22;
constexpr float bubbleMargin = 30;
constexpr float widestBubble = 820;

/// A panel's share of the page, in fractions from the bottom left.
struct Cell {
    const Data* panel;
    Rect share;

    /// The panel keeps half a gutter from its neighbours, and a wider margin from the page's edges.
    Spot spot() const {
        const Vec2 offset = (0.5F - share.centre()) * (2 * panelMargin);
        return {offset, share.size() * (-2 * panelMargin) - gutter, share.min, share.max};
    }
    Vec2 designedSize() const { return Canvas::designedSize * share.size() + spot().size; }
};

std::vector<Cell> divide(const Data& panels) {
    std::vector<std::vector<const Data*>> rows;
    for (const Data& panel : panels.items()) {
        if (rows.empty() || panel.boolean("newRow", false)) rows.emplace_back();
        rows.back().push_back(&panel);
    }
    std::vector<Cell> cells;
    const float height = 1 / static_cast<float>(rows.size());
    float top = 1;
    for (const auto& row : rows) {
        float total = 0;
        for (const Data* panel : row) total += panel->number("width", 1);
        float left = 0;
        for (const Data* panel : row) {
            const float right = left + panel->number("width", 1) / total;
            cells.push_back({panel, {{left, top - height}, {right, top}}});
            left = right;
        }
        top -= height;
    }
    return cells;
}

Object& addPanel(Object& page, std::string name, const Cell& cell) {
    const Data& data = *cell.panel;
    data.allowOnly({"width", "newRow", "camera", "tilt", "stage", "bubbles"});
    Object& panel = addBox(page, std::move(name), cell.spot());
    Object& window = addBox(panel, "window");
    window.layout.clips = true;

    const Data* camera = data.find("camera");
    Object& lens = window.addChild("lens");
    lens.setLocalScale(Vec3{camera ? camera->at(2).number() : 1.4F});
    lens.setLocalRotation({0, 0, -data.number("tilt", 0)});
    addThings(lens.addChild("stage", {-pointOf(data, "camera", {0, -280}), 0}), data["stage"]);

    addImage(panel, "frame", "comics/props/frame", filling(Vec2{-4}));
    return panel;
}

/// Where a speaker's face is, from the centre of its panel. `name` is a thing's, or "thing/part".
Vec2 faceOf(const Object& panel, std::string_view name) {
    const std::size_t slash = name.find('/');
    const Object& thing = panel.descendant(name.substr(0, slash));
    const Object* part =
        slash == std::string_view::npos ? thing.tryDescendant("head") : &thing.descendant(name.substr(slash + 1));
    Vec2 point{20, part ? 70 : 250};
    for (const Object* object = part ? part : &thing; object != &panel; object = object->parent()) {
        point = seenFrame(*object, Vec2{0})(point);
    }
    return point;
}

SpeechBubble::Kind kindOf(const Data& bubble) {
    const std::string kind = bubble.text("kind", "speech");
    if (kind == "shout") return SpeechBubble::Kind::Shout;
    if (kind == "caption") return SpeechBubble::Kind::Caption;
    if (kind != "speech") bubble.fail("there is no such kind of bubble as '" + kind + "'");
    return SpeechBubble::Kind::Speech;
}

void addBubble(Object& bubbles, const Data& data, const Cell& cell, const Object& panel) {
    data.allowOnly({"kind", "by", "to", "at", "width", "size", "label"});
    SpeechBubble::Design design{.kind = kindOf(data)};
    design.widest = data.number("width", std::min(cell.designedSize().x - 2 * bubbleMargin, widestBubble));
    design.em = data.number("size", design.kind == SpeechBubble::Kind::Shout ? 56 : 50);
    design.labelName = data.text("label", "text");

    // On a taller screen a caption stays with the panel's top edge, and speech stays with its speaker.
    const Vec2 top = pointOf(data, "at", {0, bubbleMargin}) + Vec2{0, cell.designedSize().y / 2};
    Spot spot{cell.spot().at + top, Vec2{0}, cell.share.centre()};
    if (design.kind == SpeechBubble::Kind::Caption) {
        spot.at.y -= Canvas::designedSize.y * cell.share.size().y / 2;
        spot.anchorMin.y = spot.anchorMax.y = cell.share.max.y;
    }
    if (data.find("by")) design.speaker = faceOf(panel, data["by"].text()) - top;
    if (data.find("to")) design.speaker = pointOf(data, "to") - top;
    addSpeechBubble(addBox(bubbles, "bubble" + std::to_string(bubbles.childCount()), spot), design);
}

}  // namespace

void buildPage(Object& page, const Data& data) {
    data.allowOnly({"panels"});
    addImage(page, "paper", "comics/props/paper", filling(Vec2{paperMargin}));
    const std::vector<Cell> cells = divide(data["panels"]);
    std::vector<const Object*> panels;
    for (const Cell& cell : cells) panels.push_back(&addPanel(page, "panel" + std::to_string(panels.size()), cell));

    Object& bubbles = addBox(page, "bubbles");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (const Data& bubble : cells[i].panel->items("bubbles")) addBubble(bubbles, bubble, cells[i], *panels[i]);
    }
}

}  // namespace trunvale
