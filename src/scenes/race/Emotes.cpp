#include "platform/render/Sprite.h"
#include "run/EmoticonoController.h"
#include "run/Tags.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

/// In the top corner behind a player who runs to the right, where it hides neither him nor anything that is coming.
void buildEmote(Object& root) {
    auto& emote = root.add<EmoticonoController>();
    root.layout.anchorMin = anchor::bottomLeft;
    root.layout.anchorMax = anchor::topRight;
    Object& direction = addBox(root, "emoticono_direction");
    emote.emoticono_direction = direction;

    Object& bubble = addBox(direction, "emoticono", {{236, -432}, {}, anchor::topLeft});
    addImage(bubble, "shape", "ui/kit/bubble_shout", {{0, 0}, {460, 310}}, Image::Fit::Stretch);
    emote.emoticono_text = addLabel(bubble, "emoticono_text", print(50), {{0, 0}, {336, 184}});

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
