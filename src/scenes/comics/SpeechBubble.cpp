/*
 * Fits a bubble to its text and points its tail at the speaker. addSpeechBubble makes the layers,
 * still without a size; onFrame measures the label when its text changes, sizes the body and aims
 * the tail, and aimAt turns the tail alone when the speaker moves. Positions are taken from the
 * bubble's hanging point, the middle of its top edge.
 */
#include "scenes/comics/SpeechBubble.h"

#include <glm/common.hpp>

#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "scenes/kit/Widgets.h"

namespace trunvale {
namespace {

struct Shape {
    const char* picture;
    Colour paper;
    /// The bubble is its text times `spread`, plus `padding` in ems.
    Vec2 spread, padding;
};

constexpr Colour butter = Colour::hex(0xFFE98A);
// Picked by the number of the Kind, so the order must be that of the enumeration.
constexpr Shape shapes[] = {{"ui/kit/bubble_speech", palette::white, {1, 1}, {1.55F, 1.3F}},
                            {"ui/kit/bubble_shout", butter, {1.32F, 1.55F}, {0.8F, 1.4F}},
                            {"ui/kit/bubble_caption", butter, {1, 1}, {1.4F, 1.1F}}};

const Shape& shapeOf(SpeechBubble::Kind kind) {
    return shapes[static_cast<int>(kind)];
}

constexpr float tailLength = 110;
constexpr float roomForFace = 120;

}  // namespace

void SpeechBubble::onFrame(float /*dt*/) {
    if (fitted_ == label->text()) return;
    fitted_ = label->text();
    const Shape& shape = shapeOf(design_.kind);
    const Vec2 text = measureText();
    // Speech of 400 x 55 at an em of 50 gets a body of 477.5 x 120.
    const Vec2 size = text * shape.spread + shape.padding * design_.em;
    // Half the height down, so the top edge stays put while the bubble grows.
    for (Object* part : {&*body, &label->object()}) part->setLocalPosition({0, -size.y / 2, 0});
    body->layout.size = size;
    label->object().layout.size = text;
    if (design_.speaker) aimTail(size);
}

// For bubbles designed with a speaker: the others are given no tail to turn.
void SpeechBubble::aimAt(Vec2 speaker) {
    if (design_.speaker == speaker) return;
    design_.speaker = speaker;
    // Before the first fit there is no size to aim from, and onFrame aims the tail when it has
    // one.
    if (fitted_) aimTail(body->layout.size);
}

/// As few lines as the width allows, and then as narrow as those lines allow, which evens them out.
Vec2 SpeechBubble::measureText() const {
    constexpr int mostLines = 7;
    constexpr float step = 10;
    const Shape& shape = shapeOf(design_.kind);
    const float em = design_.em;
    const auto fits = [&](Vec2 room) { return label->sizeIn(room) == em && !label->overflows(room); };
    // Undoes the padding and spread: a speech bubble at most 820 wide, with an em of 50, leaves
    // 742.5 for text. Lines are then added, up to seven.
    Vec2 room{(design_.widest - shape.padding.x * em) / shape.spread.x, em * 1.1F};
    for (int lines = 1; lines < mostLines && !fits(room); ++lines) room.y += em * label->style().lineHeight;
    while (room.x > 3 * em && fits(room - Vec2{step, 0})) room.x -= step;
    return room;
}

void SpeechBubble::aimTail(Vec2 size) {
    const Vec2 centre{0, -size.y / 2};
    const Vec2 speaker = *design_.speaker - centre;
    // The tail grows from well inside the outline, and clear of the corners.
    const Vec2 inside = design_.kind == Kind::Shout ? size * 0.31F : size / 2.0F - 30.0F;
    // Sideways means that the speaker is beyond the side by more than twice what it is above or
    // below the body.
    const bool sideways = std::abs(speaker.x) - size.x / 2 > 2 * (std::abs(speaker.y) - size.y / 2);
    // Kept from going negative on a small bubble, which would swap the limits of the clamp.
    const Vec2 reach = glm::max(inside - (sideways ? Vec2{0, 30} : Vec2{50, 0}), Vec2{0});
    const Vec2 root = glm::clamp(speaker * (sideways ? Vec2{1} : Vec2{0.7F, 1}), -reach, reach);
    const Vec2 way = speaker - root;
    // Stops short of the face. A way of (30, -270) is about 272 long, which leaves 152 and
    // stretches the tail 1.38 times.
    const float length = std::clamp((magnitude({way, 0}) - roomForFace) / tailLength, 0.85F, 1.5F);
    for (Object* layer : {&*tailOutline, &*tail}) {
        layer->setLocalPosition({centre + root, 0});
        // No turn points straight down.
        layer->setLocalRotation({0, 0, std::atan2(way.x, -way.y) / radians(1)});
        layer->setLocalScale({way.x < 0 ? 1 : -1, length, 1});
    }
}

void addSpeechBubble(Object& bubble, const SpeechBubble::Design& design) {
    Assets& assets = bubble.world().assets();
    const Shape& shape = shapeOf(design.kind);
    auto& speechBubble = bubble.add<SpeechBubble>(design);
    // The tail's outline lies under the body and its paper over it, so that the two have one outline.
    if (design.speaker) {
        speechBubble.tailOutline = bubble.addChild("tailOutline");
        speechBubble.tailOutline->add<Sprite>(&assets.picture("comics/props/tailOutline"));
    }
    speechBubble.body = addImage(bubble, "body", shape.picture, {}, Image::Fit::Stretch).object();
    if (design.speaker) {
        speechBubble.tail = bubble.addChild("tail");
        speechBubble.tail->add<Sprite>(&assets.picture("comics/props/tail")).colour = shape.paper;
    }
    speechBubble.label = addLabel(bubble, design.labelName, speech(design.em), {});
}

}  // namespace trunvale
