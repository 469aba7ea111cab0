#include "platform/render/Sprite.h"
#include "run/EmoticonoController.h"
#include "run/Tags.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

/// Over the shelves behind a player who runs to the right, where it hides nothing that is coming.
void buildEmote(Object& root) {
    auto& emote = root.add<EmoticonoController>();
    Object& direction = addBox(root, "emoticono_direction", {});
    Object& bubble = addBox(direction, "emoticono", {{-390, 0}});
    addImage(bubble, "shape", "ui/kit/bubble_shout", {{0, 0}, {600, 270}}, Image::Fit::Stretch);
    emote.emoticono_direction = direction;
    emote.emoticono_text = addLabel(bubble, "emoticono_text", print(46), {{10, 0}, {420, 156}});

    Object& face = addBox(direction, "face", {{-780, -20}});
    addMotion(addSprite(face, "sticker", "ui/kit/sticker_yellow", {0, 0}, 1.02F).object(), "spin");
    emote.emoticono_picture = addImage(face, "picture", nullptr, {{0, 6}, Vec2{280}});
    addAnimator(root, "race/emote").on("EliminarEmoticono", emote, &EmoticonoController::EliminarEmoticono);
}

}  // namespace

void addEmotes(const RaceInterface& ui) {
    addBox(ui.canvas, "EmoticonoPlacer", {{0, 330}}).setTag(tags::emoticonoPlacer);
    ui.manager.hud.emoticonoPrefab = {"emoticonoPrefab", buildEmote};
}

}  // namespace trunvale
