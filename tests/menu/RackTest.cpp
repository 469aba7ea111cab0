/*
 * Opens character sheets through MenuPlayer and measures how the skins on the rack are drawn, at
 * two screen shapes. For a character with two or more skins it works out each picture's scale and
 * where the face lands on its card, then holds the results against those of skin 0. Sheets are
 * opened from the gallery one after another, so each has to be left before the next.
 */
#include <gmock/gmock.h>

#include "menu/MenuIniciManager.h"
#include "menu/Roster.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "skins/Stills.h"
#include "support/Areas.h"
#include "support/MenuPlayer.h"

namespace trunvale {
namespace {

/// How a card shows its figure: at what scale, and where the middle of the face is from the card's corner, in pixels.
struct Shown {
    float scale;
    Vec2 face;
};

TEST(Rack, ShowsEverySkinOfACharacterAtOneScaleWithTheFacesInLine) {
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}}) {
        MenuPlayer player({.screen = screen});
        player.arriveAt(47);
        player.press("ApretarBotoMenu_Characters");
        for (const RosterEntry& entry : roster) {
            if (entry.skins < 2) continue;
            SCOPED_TRACE(entry.key());
            player.press("ObrirFitxaCharacter", std::string(entry.key()));
            // The employees' rack shows the man.
            const std::string puppet = entry.who == Character::employees ? "employeeMan" : puppetOf(entry.who);
            std::vector<Shown> shown;
            for (int skin = 0; skin < entry.skins; ++skin) {
                const Image& picture = *player.world().find<MenuIniciManager>().skinShop.slots[skin].picture;
                const Rect card = areaOf(player.world(), picture.object());
                const Rect bounds = picture.picture->bounds;
                // The picture is fitted whole, so the tighter side decides: 600 by 400 on a card
                // of 300 by 400 gives min(0.5, 1) = 0.5.
                const float scale = std::min(card.size().x / bounds.size().x, card.size().y / bounds.size().y);
                const Vec2 face = faceIn(player.world(), {.puppet = puppet, .skin = skin, .clip = "talk"}).centre();
                // The middle of the picture lies on the middle of the card, so the face's distance
                // from the picture's middle is scaled and added there. Taking off card.min makes
                // slots at different places comparable.
                shown.push_back({scale, card.centre() - card.min + (face - bounds.centre()) * scale});
            }
            for (const Shown& each : shown) {
                EXPECT_NEAR(each.scale, shown[0].scale, 0.001F);
                EXPECT_NEAR(each.face.x, shown[0].face.x, 0.5F);
                EXPECT_NEAR(each.face.y, shown[0].face.y, 0.5F);
            }
            player.back();
        }
    }
}

}  // namespace
}  // namespace trunvale
