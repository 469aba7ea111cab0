/*
 * Builds a comic page from its data in two passes. The first divides the page into cells, builds a
 * panel in each, with a clipped stage under a zoomed and tilted lens, and measures the heads and
 * props on it. The second adds the bubbles, whose tails need the finished figures to find a face.
 * Both leave their results in the page's Reframing, which moves the cameras and the speech by them
 * each frame. Points are taken from a panel's centre, with y upwards.
 */
#include "scenes/comics/Page.h"

#include "platform/animation/Animator.h"
#include "platform/files/Data.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "scenes/comics/Reframing.h"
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
        // The left one of two equal panels has its centre at 0.25, so it moves 10 to the right and
        // is 20 + 22 = 42 narrower than its share. On a page 1920 wide it runs from 31 to 949, and
        // its neighbour starts at 971.
        const Vec2 offset = (0.5F - share.centre()) * (2 * panelMargin);
        return {offset, share.size() * (-2 * panelMargin) - gutter, share.min, share.max};
    }
    Vec2 designedSize() const { return Canvas::designedSize * share.size() + spot().size; }
};

// Shares out the page: rows of equal height from the top down, and in each row the panels by their
// "width". Widths 1 and 2 give a third and two thirds. The cells point into `panels`, which must
// outlive them.
std::vector<Cell> divide(const Data& panels) {
    std::vector<std::vector<const Data*>> rows;
    for (const Data& panel : panels.items()) {
        // The first panel opens a row whether it asks for one or not.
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

/// A point of an object of the stage, from the centre of its panel.
Vec2 seenFrom(const Object& panel, const Object& object, Vec2 point) {
    // Climbs from the object to the panel, taking the point through one frame after another, so
    // the lens's zoom and tilt are counted in. The panel must be the object itself or one above
    // it.
    for (const Object* at = &object; at != &panel; at = at->parent()) point = seenFrame(*at, Vec2{0})(point);
    return point;
}

/// What the pictures on and below a part cover, from the centre of its panel, added to `cover`.
Rect coverOf(const Object& panel, const Object& part, Rect cover) {
    // What is switched off or hidden takes everything below it out of the cover too.
    if (!part.isActive() || part.pose.hidden) return cover;
    if (const Sprite* sprite = part.tryGet<Sprite>(); sprite && sprite->shown()) {
        const Rect& bounds = sprite->shown()->bounds;
        for (const Vec2 corner :
             {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}}) {
            // All four corners count, since a turned picture may reach furthest with any of them.
            cover = cover.including(seenFrom(panel, part, corner));
        }
    }
    for (const auto& child : part.children()) cover = coverOf(panel, *child, cover);
    return cover;
}

/// Every head of a figure: a family may be one figure.
void findHeads(const Object& part, std::vector<const Object*>& heads) {
    if (part.name() == "head" || part.name().ends_with("Head")) {
        heads.push_back(&part);
        // The search ends at a head, so its own parts are not counted as further heads.
        return;
    }
    for (const auto& child : part.children()) findHeads(*child, heads);
}

/// Each head of a figure, with its hair and hat, wherever its clip takes it.
void addHeads(const Object& panel, Object& figure, Reframing::Panel& framed) {
    constexpr int moments = 8;
    std::vector<const Object*> heads;
    findHeads(figure, heads);
    std::vector<Rect> covers;
    for (const Object* head : heads) {
        const Vec2 face = seenFrom(panel, *head, {20, 70});
        // The cover starts as a single point on the face, so a head without a shown picture still
        // has a place.
        covers.push_back(coverOf(panel, *head, {face, face}));
    }
    Animator* puppet = figure.animator();
    if (puppet && puppet->isEnabled()) {
        const std::string clip = puppet->playing();
        const auto& clips = puppet->animation().clips;
        const float length = std::find_if(clips.begin(), clips.end(), [&](auto& c) { return c.name == clip; })->length;
        // The pose as built is already covered, and eight more are added along the clip: one of 2
        // seconds is measured at 0.25, 0.5 and so on up to 2.
        for (int moment = 1; moment <= moments; ++moment) {
            puppet->play(clip, length * static_cast<float>(moment) / moments);
            puppet->settle();
            for (std::size_t i = 0; i < heads.size(); ++i) covers[i] = coverOf(panel, *heads[i], covers[i]);
        }
        // The sampling left the puppet at the end of its clip, so the clip is played afresh.
        puppet->play(clip);
    }
    framed.heads.insert(framed.heads.end(), covers.begin(), covers.end());
}

/// The heads of the cast, and the middles of the props, which are smaller than a figure: not the scenery.
void addMatters(const Object& panel, Object& stage, Reframing::Panel& framed) {
    constexpr float largestProp = 500;
    for (const auto& thing : stage.children()) {
        if (thing->tryDescendant("head")) {
            addHeads(panel, thing->child("figure"), framed);
        } else if (const Sprite* sprite = thing->childCount() > 0 ? thing->child(0).tryGet<Sprite>() : nullptr;
                   sprite && sprite->picture) {
            // A mirrored thing has a negative scale, hence the absolute value. A picture 300 wide
            // at scale -1.5 counts as 450 and is a prop; at -2 it is 600 and counts as scenery.
            const Vec2 size = sprite->picture->bounds.size() * glm::abs(Vec2{thing->localScale()});
            if (std::max(size.x, size.y) < largestProp) framed.props.push_back(seenFrom(panel, *thing, Vec2{0}));
        }
    }
}

Reframing::Panel addPanel(Object& page, std::string name, const Cell& cell) {
    const Data& data = *cell.panel;
    data.allowOnly({"width", "newRow", "camera", "tilt", "stage", "bubbles"});
    Object& panel = addBox(page, std::move(name), cell.spot());
    Object& window = addBox(panel, "window");
    window.layout.clips = true;

    const Data* camera = data.find("camera");
    // The camera is given as x, y and zoom.
    const float zoom = camera ? camera->at(2).number() : 1.4F;
    Object& lens = window.addChild("lens");
    lens.setLocalScale(Vec3{zoom});
    lens.setLocalRotation({0, 0, -data.number("tilt", 0)});
    // The stage moves the opposite way, which brings the camera's point to the middle of the lens,
    // where zoom and tilt turn about it. A camera at (100, -280) puts the stage at (-100, 280).
    Object& stage = lens.addChild("stage", {-pointOf(data, "camera", {0, -280}), 0});
    addThings(stage, data["stage"]);

    addImage(panel, "frame", "comics/props/frame", filling(Vec2{-4}));
    Reframing::Panel framed{.frame = panel, .lens = lens, .designedSize = cell.designedSize(), .zoom = zoom};
    // Measured last, once the lens and stage are in place, because the covers depend on both.
    addMatters(panel, stage, framed);
    return framed;
}

/// Where a speaker's face is, from the centre of its panel. `name` is a thing's, or "thing/part".
Vec2 faceOf(const Object& panel, std::string_view name) {
    const std::size_t slash = name.find('/');
    const Object& thing = panel.descendant(name.substr(0, slash));
    const Object* part =
        slash == std::string_view::npos ? thing.tryDescendant("head") : &thing.descendant(name.substr(slash + 1));
    // Without a slash in the name the thing's head is used, and a thing with no head is aimed at
    // 250 above its origin.
    return seenFrom(panel, part ? *part : thing, {20, part ? 70 : 250});
}

SpeechBubble::Kind kindOf(const Data& bubble) {
    const std::string kind = bubble.text("kind", "speech");
    if (kind == "shout") return SpeechBubble::Kind::Shout;
    if (kind == "caption") return SpeechBubble::Kind::Caption;
    if (kind != "speech") bubble.fail("there is no such kind of bubble as '" + kind + "'");
    return SpeechBubble::Kind::Speech;
}

Reframing::Bubble addBubble(Object& bubbles, const Data& data, const Cell& cell, const Object& panel) {
    data.allowOnly({"kind", "by", "to", "at", "width", "size", "label"});
    SpeechBubble::Design design{.kind = kindOf(data)};
    // A panel 918 wide leaves 858 between the margins, which is cut to 820.
    design.widest = data.number("width", std::min(cell.designedSize().x - 2 * bubbleMargin, widestBubble));
    design.em = data.number("size", design.kind == SpeechBubble::Kind::Shout ? 56 : 50);
    design.labelName = data.text("label", "text");

    // On a taller screen a caption stays with the panel's top edge, and speech stays with its speaker.
    const Vec2 top = pointOf(data, "at", {0, bubbleMargin}) + Vec2{0, cell.designedSize().y / 2};
    // `top` is the bubble's hanging point from the panel's centre. In a panel 498 high the default
    // "at" gives 30 + 249 = 279, which is 30 over the top edge.
    Spot spot{cell.spot().at + top, Vec2{0}, cell.share.centre()};
    if (design.kind == SpeechBubble::Kind::Caption) {
        // The anchor rises from the middle of the share to its top, so half the share's designed
        // height comes off again: 270 for a share of half the page. On a page 1080 high the
        // caption stays where it was.
        spot.at.y -= Canvas::designedSize.y * cell.share.size().y / 2;
        spot.anchorMin.y = spot.anchorMax.y = cell.share.max.y;
    }
    if (data.find("by")) design.speaker = faceOf(panel, data["by"].text()) - top;
    // A point given by "to" takes the place of the face found by "by". Both are turned into
    // offsets from the hanging point, as SpeechBubble measures them.
    if (data.find("to")) design.speaker = pointOf(data, "to") - top;
    Object& bubble = addBox(bubbles, "bubble" + std::to_string(bubbles.childCount()), spot);
    addSpeechBubble(bubble, design);
    // A caption keeps to the panel's top edge however the camera moves.
    if (design.kind == SpeechBubble::Kind::Caption) return {};
    return {.bubble = bubble.get<SpeechBubble>(), .centre = cell.spot().at, .offset = top, .speaker = design.speaker};
}

}  // namespace

void buildPage(Object& page, const Data& data) {
    data.allowOnly({"panels"});
    addImage(page, "paper", "comics/props/paper", filling(Vec2{paperMargin}));
    const std::vector<Cell> cells = divide(data["panels"]);
    auto& reframing = page.add<Reframing>();
    for (const Cell& cell : cells) {
        reframing.panels.push_back(addPanel(page, "panel" + std::to_string(reframing.panels.size()), cell));
    }

    Object& bubbles = addBox(page, "bubbles");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The bubbles of all panels share one parent and are numbered through the page, in the
        // order of the panels.
        for (const Data& data : cells[i].panel->items("bubbles")) {
            Reframing::Bubble bubble = addBubble(bubbles, data, cells[i], *reframing.panels[i].frame);
            // Cells and panels were filled in the same order, so one index serves for both.
            bubble.panel = i;
            // Captions come back empty and are left out, so Reframing does not move them.
            if (bubble.bubble) reframing.bubbles.push_back(bubble);
        }
    }
}

}  // namespace trunvale
