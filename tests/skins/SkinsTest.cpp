/*
 * Checks which skin a figure wears and what that does to the sprites of its puppet. The fixture
 * puts one store into the world before a figure is made. The tests switch skins on in that store,
 * or pick them on a figure by number, and then read the worn number, or the picture, visibility
 * and drawing order of one part.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "skins/Skins.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

struct Dressing : testing::Test, Stage {
    DadesGuardadesManager& store =
        make([](Object& o) { giveDesignedValues(o.add<DadesGuardadesManager>()); }).get<DadesGuardadesManager>();

    Skins& figure(const std::string& puppet) {
        return make([&](Object& o) { o.add<Skins>(addPuppet(o, "cast/" + puppet).ignoreOtherEvents()); }).get<Skins>();
    }
};

TEST_F(Dressing, EachFigureDrawsItsOwnSkinAmongThoseSwitchedOn) {
    // Skins 1 and 3 are on, so the twenty figures should show both between them; 4 comes from the
    // figure told to wear it, and 0 from teen, which has none switched on.
    store.skinsActivades[Character::country] = {false, true, false, true};
    store.skinsActivades[Character::teen] = {false};
    for (int i = 0; i < 20; ++i) figure("country");
    figure("country").TriarSkinAlMenu(4);
    figure("teen");
    frames(1);
    std::set<int> worn;
    world.forEach<Skins>([&](const Skins& skins) { worn.insert(skins.skin()); });
    EXPECT_THAT(worn, testing::ElementsAre(0, 1, 3, 4));
}

TEST_F(Dressing, ASkinBorrowsSwitchesAndReordersWhateverWasWornBefore) {
    struct Case {
        std::string puppet;
        std::vector<int> worn;
        std::string part, picture;
        bool shown;
        // Zero means that the row does not check the order.
        int order = 0;
    };
    for (const Case& c : std::vector<Case>{
             {"office", {1, 3}, "barret", "barret-1", false},
             {"office", {2}, "boca", "boca-4", true},
             {"thief", {3}, "maD", "maD-4", true},
             {"thief", {4, 0}, "maD", "maD", true},
             {"thief", {3}, "orellaD", "orellaD", true, 100},
             {"protagonista", {3}, "cap", "cap-2", true},
             {"protagonista", {6, 4}, "orellaD", "orellaD", true, 67},
             {"evil", {2, 0}, "barret", "barret-2", false},
             {"kid", {4, 5, -1}, "ulleres", "ulleres-4", true, 100},
         }) {
        SCOPED_TRACE(c.puppet + " " + c.part);
        Skins& skins = figure(c.puppet);
        // Worn in turn by one figure, so that leftovers of an earlier skin would show under the
        // last.
        for (const int skin : c.worn) skins.TriarSkinAlMenu(skin);
        const auto& sprite = skins.object().descendant(c.part).get<Sprite>();
        EXPECT_EQ(sprite.picture->name, "cast/" + c.puppet + "/" + c.picture);
        EXPECT_EQ(sprite.object().isActive(), c.shown);
        EXPECT_TRUE(c.order == 0 || sprite.order == c.order);
    }
}

}  // namespace
}  // namespace trunvale
