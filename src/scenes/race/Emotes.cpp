#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "run/EmoticonoController.h"
#include "run/Tags.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

struct Shout {
    Vec2 at, size;
};

/// Under the face; or, where the band above the view of the shop is deep enough, as on a tablet, beside it and below
/// the signs, where it keeps clear of every racer in the aisle.
Shout shoutPlace(const World& world) {
    constexpr float bandForShoutBeside = 170;
    const float above = (world.find<Canvas>().size().y - Canvas::designedSize.y) / 2;
    return above >= bandForShoutBeside ? Shout{{521, -229}, {470, 190}} : Shout{{236, -432}, {460, 310}};
}

/// In the top corner behind a player who runs to the right, where it hides neither him nor anything that is coming.
void buildEmote(Object& root) {
    auto& emote = root.add<EmoticonoController>();
    root.layout.anchorMin = anchor::bottomLeft;
    root.layout.anchorMax = anchor::topRight;
    Object& direction = addBox(root, "emoticono_direction");
    emote.emoticono_direction = direction;

    const Shout shout = shoutPlace(root.world());
    Object& bubble = addBox(direction, "emoticono", {shout.at, {}, anchor::topLeft});
    addImage(bubble, "shape", "ui/kit/bubble_shout", {{0, 0}, shout.size}, Image::Fit::Stretch);
    // The points of the star take the rest.
    emote.emoticono_text = addLabel(bubble, "emoticono_text", print(50), {{0, 0}, shout.size * Vec2{0.73F, 0.6F}});

    Object& face = addBox(direction, "face", {{196, -160}, {}, anchor::topLeft});
    addMotion(addSprite(face, "sticker", "ui/kit/sticker_yellow", {0, 0}, 1.02F).object(), "spin");
    emote.emoticono_picture = addImage(face, "picture", nullptr, {{0, 6}, Vec2{280}});
    addAnimator(root, "race/emote").on("EliminarEmoticono", emote, &EmoticonoController::EliminarEmoticono);
}

}  // namespace

void addEmotes(const RaceInterface& ui) {
    addBox(ui.canvas, "EmoticonoPlacer").setTag(tags::emoticonoPlacer);
    ui.manager.hud.emoticonoPrefab = {"emoticonoPrefab", buildEmote};
}

}  // namespace trunvale
