/*
 * Fills a speech bubble for one emote. The emote's number picks a row of the design table, and
 * that row gives the picture, the text key and the number of the movement that the animator plays.
 * The bubble is then mirrored if it has to face left.
 */
#include "run/EmoticonoController.h"

#include <fmt/core.h>

#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "skins/Skins.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

// The values go to the animator as "intAnimacio", so their order and the start at 1 matter.
enum Movement { Shout = 1, Burst, Tremble };

struct Design {
    Character who;
    std::string_view name;
    Movement movement;
};

/// In the order of `Emote`.
constexpr Design designs[] = {
    {Character::protagonista, "goGetThem", Shout},
    {Character::protagonista, "look", Shout},
    {Character::sneezing, "atchoo", Burst},
    {Character::kid, "mobilTrencat", Tremble},
    {Character::protagonista, "vistaBorrosa", Tremble},
    {Character::angry, "angryEnfadada", Burst},
    {Character::avar, "avarBlau", Burst},
    {Character::security, "security", Shout},
    {Character::sneezing, "sneezingContent", Shout},
    {Character::sports, "sportsEnfadat", Shout},
    {Character::sports, "sportsXulo", Shout},
    {Character::teen, "teenEnfadada", Shout},
    {Character::protagonista, "sprintFinal", Shout},
};

/// None for a skin that the player does not have.
const Picture* pictureFor(World& world, const Design& design) {
    // With skin 2, the design "look" asks for a name ending in "look_skin2_emote", and with skin 0
    // for one ending in "look_emote". Other characters take the plain name whatever skin the
    // player wears.
    const std::string stem = fmt::format("cast/{}/{}", characterKeys[design.who], design.name);
    const int skin = world.find<ProtagonistaSkins>().DemanarQuinaSkinTeProtagonista();
    if (design.who != Character::protagonista || skin == 0) return &world.assets().picture(stem + "_emote");
    return world.assets().tryPicture(fmt::format("{}_skin{}_emote", stem, skin));
}

}  // namespace

void EmoticonoController::TriarEmoticono(Emote emoticono, bool direccioDreta) const {
    // The emote is used directly as an index, so a new `Emote` needs its row at the same place in
    // the table.
    const Design& design = designs[static_cast<int>(emoticono)];
    emoticono_picture->picture = pictureFor(world(), design);
    // Without a picture the image is switched off, while the words and the movement still go
    // ahead.
    emoticono_picture->setEnabled(emoticono_picture->picture != nullptr);
    emoticono_text->setText(world().find<DadesGuardadesManager>().text(fmt::format("run.emote.{}", design.name)));
    object().get<Animator>().setInteger("intAnimacio", design.movement);
    // The layout already faces right, so only a bubble facing left has its scales changed.
    if (direccioDreta) return;
    emoticono_direction->setLocalScale({-1, 1, 1});
    emoticono_text->object().setLocalScale({-1, 1, 1});
}

}  // namespace trunvale
