/*
 * Goes through the menu as a player would, from the first launch to the race and back, and checks
 * which controls can be reached on the way. The tests set up progress with arriveAt and direct
 * writes to the store, press controls by name, and read labels, scene and store in return. Much
 * depends on time: the intro, announcements and comics hold controls back until they are over, so
 * the waits are part of the order of steps. One test also holds back asset files to delay the race
 * itself.
 */
#include <gmock/gmock.h>

#include "menu/MenuIniciManager.h"
#include "platform/files/Files.h"
#include "support/MenuPlayer.h"

namespace trunvale {
namespace {

using testing::StartsWith;

TEST(MenuProgress, AFirstLaunchLeadsThroughTheWelcomeAndTheStoriesIntoTheFirstRaceAndBack) {
    MenuPlayer player;
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() == menuScene; }, 5));
    player.wait(7);
    EXPECT_FALSE(player.can("ApretarBotoMenu_Play"));
    player.wait(2);

    player.press("SeleccionarIdioma", 1);
    EXPECT_THAT(player.says("textConsell"), StartsWith("¡Bienvenido/a!"));
    // Closing becomes possible on the last page, so seven turns lead through eight pages.
    for (int page = 0; page < 7; ++page) {
        ASSERT_FALSE(player.can("ApretarBotoTancar"));
        player.press("SeguentConsell");
    }
    EXPECT_FALSE(player.can("SeguentConsell"));
    player.press("ApretarBotoTancar");
    EXPECT_EQ(player.says("playButton_text"), "JUGAR");

    player.press("ApretarBotoMenu_Play");
    EXPECT_EQ(player.readComic(), 7);
    player.press("ApretarBotoCapitol", 2);
    // Chapter 2 is still locked, so the press must leave the stored choice at 0.
    EXPECT_EQ(player.store().capitolTriat, 0);
    player.press("ApretarBotoCapitol", 1);
    EXPECT_EQ(player.says("newRivalText"), "¡Un nuevo rival ha aparecido!");
    // The comic cannot be turned while the announcement runs, which is why a wait comes before
    // readComic().
    EXPECT_FALSE(player.can("AvancarPaginaComic"));
    player.wait(6.5F);
    EXPECT_GE(player.readComic(), 4);
    EXPECT_EQ(player.says("textNomPersonatge"), "SEÑORA MAYOR MALVADA");
    player.back();
    EXPECT_EQ(player.says("triarCapitolPetitText"), "CAPÍTULO 1");

    player.press("ApretarBotoNivell", 2);
    EXPECT_EQ(player.store().nivellTriat, 0);
    player.press("ApretarBotoNivell", 1);
    ASSERT_TRUE(player.waitUntil([&] { return player.can("ApretarBotoSkipPrePartida"); }, 4));
    player.tap("ApretarBotoSkipPrePartida");
    // The skip must lead to the race almost at once: 0.2 seconds leave no time for the rest of the
    // comic to play.
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() == raceScene; }, 0.2F));
    EXPECT_EQ(player.store().nivellTriat, 1);

    ASSERT_TRUE(player.waitUntil([&] { return player.can("ApretarBotoPause"); }, 10));
    player.press("ApretarBotoPause");
    player.press("ApretarBotoGoToMainMenu");
    // On the first launch the play button was still out of reach after 7 seconds, so finding it
    // within 3 shows that the intro did not run again.
    ASSERT_TRUE(player.waitUntil([&] { return player.can("ApretarBotoMenu_Play"); }, 3)) << "no intro this time";
    player.openChapter(1);
    EXPECT_TRUE(player.can("ApretarBotoNivell", 1)) << "and no second presentation";
}

/// On a slow line the race's files can come minutes after the comic that covers their download is over.
TEST(MenuProgress, AComicThatIsOverBeforeItsRaceHasComeShowsHowFarTheRaceHas) {
    const auto enterRace = [](MenuPlayer& player) {
        player.arriveAt(3);
        player.openChapter(3);
        player.press("ApretarBotoNivell", 1);
    };
    const auto percent = [](MenuPlayer& player) {
        const auto shown = player.label("textPercentatgeCursa");
        // A label that is not shown gives -1, so that 0 percent still counts as shown.
        return shown ? std::stoi(*shown) : -1;
    };

    // Files that only a race needs.
    Assets assets(assetsBesideProgram());
    const std::vector<std::string> coming = assets.list("art/shop");
    assets.expect(0, coming);
    MenuPlayer held({.assets = &assets});
    enterRace(held);
    // The second half of this test gives a ready race the same 14 seconds, so by now the comic is
    // over and the menu is waiting for files.
    held.wait(14);
    EXPECT_EQ(held.scene(), menuScene);
    const int before = percent(held);
    EXPECT_GE(before, 0);
    // All but the last file arrive. The figure must rise, yet the scene must not change until the
    // set is complete.
    for (std::size_t file = 0; file + 1 < coming.size(); ++file) assets.arrive(coming[file]);
    held.wait(1);
    EXPECT_GT(percent(held), before);
    EXPECT_EQ(held.scene(), menuScene);
    assets.arrive(coming.back());
    EXPECT_TRUE(held.waitUntil([&] { return held.scene() == raceScene; }, 1));

    // With every file here the race follows the comic at once, and nothing flashes up between them.
    MenuPlayer ready;
    enterRace(ready);
    bool shown = false;
    EXPECT_TRUE(ready.waitUntil(
        [&] {
            // Asked at each check during the wait and never reset, so a label that is seen once is
            // remembered to the end.
            shown = shown || percent(ready) >= 0;
            return ready.scene() == raceScene;
        },
        14));
    EXPECT_FALSE(shown);
}

TEST(MenuProgress, ATouchSkipsTheIntroAndTheLanguagesStillComeInTime) {
    MenuPlayer player;
    player.open(menuScene);
    player.wait(1);
    player.press("saltarIntroTrigger");
    EXPECT_TRUE(player.can("ApretarBotoMenu_Play"));
    // The skip brings the buttons forward but not the languages, which are still away about 7
    // seconds in. Closing them without a choice leads to the English welcome.
    player.wait(6);
    EXPECT_FALSE(player.can("SeleccionarIdioma"));
    player.wait(1);
    player.press("ApretarBotoTancar");
    EXPECT_THAT(player.says("textConsell"), StartsWith("Welcome!"));
}

TEST(MenuProgress, AChapterPresentsWhatItBringsOnce) {
    struct Case {
        int chapter;
        const char *label, *announcement, *name;
    };
    for (const Case& c : {Case{4, "newRivalText", "A new rival has appeared!", "NERDY KID"},
                          Case{19, "newRivalText", "Somebody has appeared!", "FLATMATE"},
                          Case{36, "rivalEvolvingText", "A rival is evolving!", "INSURANCE AGENT"}}) {
        SCOPED_TRACE(c.chapter);
        MenuPlayer player;
        player.arriveAt(c.chapter, 1);
        // The count stands at the chapter's number while its presentation is still due, and one
        // higher once it has been shown.
        player.store().presentacionsRivalsFetes = c.chapter;
        player.openChapter(c.chapter);
        player.wait(2);
        EXPECT_EQ(player.says(c.label), c.announcement);
        player.wait(7.5F);
        EXPECT_GT(player.readComic(), 0);
        EXPECT_EQ(player.says("textNomPersonatge"), c.name);
        player.back();
        EXPECT_TRUE(player.can("ApretarBotoNivell"));
        EXPECT_EQ(player.store().presentacionsRivalsFetes, c.chapter + 1);
    }
}

TEST(MenuProgress, OnlyAPresentedSheetLeadsBackToTheLevels) {
    // Chapter 6 has nothing to present, and pressing chapter 7 twice goes past its sheet.
    for (const int chapter : {6, 7}) {
        MenuPlayer player;
        player.arriveAt(chapter, 1);
        player.store().presentacionsRivalsFetes = chapter;
        player.press("ApretarBotoMenu_Play");
        player.press("AvancarPaginaCapitols");
        player.tap("ApretarBotoCapitol", chapter);
        player.press("ApretarBotoCapitol", chapter);
        player.wait(7);
        player.readComic();
        EXPECT_EQ(player.store().presentacionsRivalsFetes, chapter + 1);
        player.back();
        player.back();
        // A sheet opened from the gallery must go back to the gallery, whatever the presentations
        // before it have left behind.
        player.openSheet("evil");
        player.back();
        EXPECT_TRUE(player.can("ObrirFitxaCharacter")) << chapter;
    }
}

TEST(MenuProgress, TheLevelScreenShowsTheRecordsAndOnlyTheChaptersLevels) {
    MenuPlayer player;
    // Records are indexed by chapter and then by level. 65 seconds are shown as 1min 5s, and a
    // level without a time shows two dashes.
    player.store().millorPosicioCapitol[2][3] = 12;
    player.store().numeroPersonatgesCapitol[2][3] = 15;
    player.store().millorTempsCapitol[2][3] = 65;
    player.arriveAt(3, 1);
    player.openChapter(2);
    EXPECT_EQ(player.says("textMillorPosicio_nivell_3"), "12 / 15");
    EXPECT_EQ(player.says("textMillorTemps_nivell_3"), "1min 5s");
    EXPECT_EQ(player.says("textMillorTemps_nivell_2"), "--");
    EXPECT_FALSE(player.can("ApretarBotoNivell", 7));
    player.press("ApretarBotoNivell", 6);
    EXPECT_EQ(player.store().nivellTriat, 6) << "an earlier chapter has no locks";
}

TEST(MenuProgress, SeveralFingersStartOneRaceAndTheComicEndsByItself) {
    MenuPlayer player;
    player.arriveAt(9, 3);
    player.openChapter(9);
    // One finger is on the way back and two are on levels. Level 2 must win, and after that no
    // control may be reachable that could leave or start another race.
    player.pressTogether({{"ApretarBotoTornarEnrere", {}}, {"ApretarBotoNivell", 2}, {"ApretarBotoNivell", 3}});
    player.settle();
    EXPECT_THAT(reachableControls(player.world()), testing::IsEmpty());
    ASSERT_TRUE(player.waitUntil([&] { return player.says("textEnemicBafarada1") == "I'M SO HUNGRY!"; }, 15));
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() == raceScene; }, 20));
    EXPECT_EQ(player.store().capitolTriat, 9);
    EXPECT_EQ(player.store().nivellTriat, 2);
}

TEST(MenuProgress, TheGalleryOpensAndEvolvesCharactersByChapter) {
    MenuPlayer player;
    player.arriveAt(6);
    player.openSheet("mum");
    EXPECT_FALSE(player.can("ApretarBotoStory"));

    player.store().capitolsDesbloquejats = 29;
    // Opening the character again makes the sheet follow the new chapter count. At 29 chapters mum
    // has a story but no evolved form, while teen has one.
    player.press("ObrirFitxaCharacter", "mum");
    EXPECT_TRUE(player.can("ApretarBotoStory"));
    EXPECT_FALSE(player.can("ApretarBotoEvolved"));
    player.back();
    player.press("ObrirFitxaCharacter", "teen");
    player.press("ApretarBotoEvolved");
    EXPECT_EQ(player.says("textNomPersonatge"), "TEENAGE GODDESS OF DESTRUCTION");
    EXPECT_FALSE(player.can("ApretarBotoSkin"));
    player.press("ApretarBotoNormal");
    EXPECT_EQ(player.says("textNomPersonatge"), "OVERDRAMATIC TEENAGER");
}

TEST(MenuProgress, TheTestButtonsAreOutOfReachButWork) {
    MenuPlayer player;
    player.arriveAt(0, 10);
    EXPECT_FALSE(player.can("ApretarBotoAugmentarMonedes"));
    auto& menu = player.world().find<MenuIniciManager>();
    // The test buttons hang under a parent that is switched off; activating it by hand puts them
    // within reach.
    menu.counters.textNivellsDesbloquejatsProva->object().parent()->setActive(true);

    player.press("ApretarBotoDisminuirCapitolsDesbloquejats");
    player.press("ApretarBotoAugmentarNivellsDesbloquejats");
    player.press("ApretarBotoAugmentarCapitolsDesbloquejats");
    EXPECT_EQ(player.says("textCapitolsDesbloquejatsProva"), "2");
    EXPECT_EQ(player.says("textNivellsDesbloquejatsProva"), "1");
    player.press("ApretarBotoDisminuirNivellsDesbloquejats");
    // The first press takes the level count from 1 to 0, and this one must leave it there and not
    // go below zero.
    player.press("ApretarBotoDisminuirNivellsDesbloquejats");
    EXPECT_EQ(player.store().nivellsDesbloquejats, 0);
    player.press("ApretarBotoAugmentarMonedes");
    EXPECT_EQ(player.store().monedesQueTens[Character::happy], 100);
    EXPECT_EQ(player.store().monedesQueTens[Character::company], 0);
}

}  // namespace
}  // namespace trunvale
