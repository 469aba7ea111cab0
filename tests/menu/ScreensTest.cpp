/*
 * Plays the menu by pressing controls by their action names and checks what is then on the screen:
 * texts and their language, sizes, cards, comic pages and the stored progress. MenuPlayer brings
 * each test to the screen it needs and back, so the order of presses matters: a control can be
 * pressed only where it can be reached. Proofreader adds checks of text and button sizes after
 * each visit. Other tests read the world's objects and pictures directly, and the last one presses
 * at random from fixed seeds.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>

#include "menu/MenuIniciManager.h"
#include "menu/Roster.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "skins/Stills.h"
#include "support/MenuPlayer.h"

namespace trunvale {
namespace {

using testing::StartsWith;

// These are the numbers that idiomaGeneral stores and that SeleccionarIdioma takes as its
// argument.
constexpr int spanish = 1, french = 3;

TEST(MenuLanguages, WhatHasNoFrenchIsShownInEnglish) {
    MenuPlayer player;
    player.store().idiomaGeneral = spanish;
    player.arriveAt(22);
    // This sheet is shown in Spanish first, so the checks further down also cover a screen that
    // had its texts before the language changed.
    player.openSheet("evil");
    player.press("ApretarBotoSkin", 2);
    player.press("ApretarBotoTancar");
    player.back();
    player.back();

    player.press("ApretarBotoMenu_Settings");
    player.press("ObrirPestanyaIdiomes");
    player.press("SeleccionarIdioma", french);
    EXPECT_EQ(player.says("settings_text"), "SETTINGS");
    player.press("ApretarBotoResetProgress");
    EXPECT_THAT(player.says("textConsell"), StartsWith("Are you sure that you want to Reset"));
    player.press("ApretarBotoTancar");
    player.back();

    player.openSheet("evil");
    // The fallback goes text by text: this name has its French, while the price and the
    // description on the same sheet appear in English.
    EXPECT_EQ(player.says("textNomPersonatge"), "MAUVAISE VIEILLE FEMME");
    EXPECT_EQ(player.says("preuSkin1_text"), "Unlocks at Chapter 1-5");
    player.press("ApretarBotoEvolved");
    EXPECT_EQ(player.says("textExplicacioPersonatge"), "Older, faster, stronger.");
}

TEST(MenuLanguages, TheFrenchStoryLeavesOutItsLastBubble) {
    // Each call starts a player of its own, so the language is set before the menu arrives and
    // nothing carries over from the other count.
    const auto labelsOnLastPage = [](int language) {
        MenuPlayer player;
        player.store().idiomaGeneral = language;
        player.arrive();
        player.press("ApretarBotoMenu_Play");
        // Six turns, for page 1 to 6, lead from the first page to the seventh.
        for (int page = 1; page < 7; ++page) player.press("AvancarPaginaComic");
        player.wait(3);
        return shownLabels(player.world()).size();
    };
    // One label fewer is expected in French: if the Spanish page shows 5, the French one must show
    // 4.
    EXPECT_EQ(labelsOnLastPage(french) + 1, labelsOnLastPage(spanish));
}

/// Checks whatever shows after each press.
class Proofreader : public MenuPlayer {
public:
    using MenuPlayer::MenuPlayer;

    // Presses, gives the screen half a second, then checks each shown label and each control
    // within reach. The checks are EXPECTs, so one bad label does not end the tour, and the
    // label's text or the control's action names the culprit.
    void visit(const std::string& action, const Control::Argument& argument = {}) {
        press(action, argument);
        wait(0.5F);
        const float pixelsPerUnit = world().find<Canvas>().pixelsPerUnit();
        for (const ShownLabel& shown : shownLabels(world())) {
            EXPECT_FALSE(shown.label->overflows(shown.size)) << shown.label->text();
            EXPECT_GE(shown.label->sizeIn(shown.size), 28) << shown.label->text();
        }
        for (const ReachableControl& reachable : reachableControls(world())) {
            // Areas come in screen pixels but the limit is in layout units, so it holds at any
            // resolution: 144 pixels at 1.5 pixels per unit are just the 96 required. The shorter
            // side decides.
            const Vec2 size = reachable.area.size() / pixelsPerUnit;
            EXPECT_GE(std::min(size.x, size.y), 96) << reachable.control->action;
        }
    }

    // Starts in the gallery and ends there again, so it can be called for one entry after another.
    // Skin 0 gets no press of its own.
    void visitSheet(const RosterEntry& entry) {
        visit("ObrirFitxaCharacter", std::string(entry.key()));
        for (int skin = 1; skin < entry.skins; ++skin) {
            // Unlocked in the store before the press, so that the press meets a skin the player
            // already has.
            store().skinsDesbloquejades[entry.who][skin] = true;
            visit("ApretarBotoSkin", skin);
        }
        if (entry.evolves()) visit("ApretarBotoEvolved");
        back();
    }
};

TEST(CharacterSheets, EverySkinCardShowsItsFigureWholeHandsAndAll) {
    MenuPlayer player;
    player.arrive();
    const auto& characters = player.world().find<MenuIniciManager>().characters;
    for (const RosterEntry& entry : roster) {
        for (int skin = 0; skin < entry.skins; ++skin) {
            // The card's picture and the talking figure are compared by their bounds as drawn,
            // without going through the screen. Both boxes are upright, so holding two opposite
            // corners means holding the whole figure.
            const Rect card = characters[entry.who].triarSkin.at(skin)->bounds;
            const Still talking{.puppet = puppetOf(entry.who), .skin = skin, .clip = "talk"};
            const Rect figure = pictureOf(player.world(), talking).bounds;
            EXPECT_TRUE(card.contains(figure.min) && card.contains(figure.max)) << entry.key() << " " << skin;
        }
    }
}

/// A taller screen has taller cards, not wider bands about them; and what flies about a head is the joke of its card,
/// which the card keeps whole.
TEST(Gallery, TheCardsFillTheScreenBelowItsTitleOnEveryShapeAndKeepTheButterfly) {
    // Set by the first screen shape; the later ones must leave the same bands, to within one
    // layout unit.
    std::optional<Vec2> bands;
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{2400, 1080}, Vec2{1280, 1024}}) {
        SCOPED_TRACE(screen.x);
        MenuPlayer player({.screen = screen});
        player.arriveAt(47);
        player.press("ApretarBotoMenu_Characters");
        const float pixelsPerUnit = player.world().find<Canvas>().pixelsPerUnit();
        std::optional<Rect> cards;
        for (const ReachableControl& reachable : reachableControls(player.world())) {
            if (reachable.control->action != "ObrirFitxaCharacter") continue;
            const Rect& area = reachable.area;
            // Grows one rectangle over all the cards by taking in both corners of each: cards from
            // 0 to 100 and from 120 to 220 give 0 to 220. It stays empty if no card was found,
            // which the assertion below catches.
            cards = cards ? cards->including(area.min).including(area.max) : area;
        }
        ASSERT_TRUE(cards);
        // Above and below them, in layout units.
        const Vec2 around = Vec2{cards->min.y, screen.y - cards->max.y} / pixelsPerUnit;
        if (!bands) bands = around;
        EXPECT_NEAR(around.x, bands->x, 1);
        EXPECT_NEAR(around.y, bands->y, 1);

        // Both stay empty unless the walk meets the window under despistatButton, so a renamed
        // object fails the assertion instead of passing unchecked.
        std::optional<Rect> window, butterfly;
        walkInterface(player.world(), [&](const Object& object, const Placement& placement) {
            if (object.parent()->name() != "despistatButton") return true;
            if (object.name() != "window") return !object.figure();
            window = placement.area();
            const Image& bust = object.child("bust").get<Image>();
            const Rect bounds = bust.picture->bounds;
            const Vec2 room = bust.object().layout.sizeIn(placement.size) / bounds.size();
            // The bust is fitted whole into its box, so the smaller of the two ratios is its
            // scale.
            const float scale = std::min(room.x, room.y);
            // Read from right to left: the picture is scaled with its middle moved to the origin,
            // then placed in the bust's frame, then on the screen. With the middle at (100, 50)
            // and a scale of 0.5, the shift is (-50, -25), which takes that middle to (0, 0). The
            // butterfly's bounds can go through the same steps because they are in the same
            // coordinates as the bust's.
            const Affine drawn = placement.toScreen * seenFrame(bust.object(), placement.size) *
                                 Affine::from(-bounds.centre() * scale, 0, Vec2{scale});
            const Still flying{.puppet = "despistat", .part = "papallona"};
            butterfly = drawn.bounds(pictureOf(player.world(), flying).bounds);
            return false;
        });
        ASSERT_TRUE(window && butterfly);
        // Its box turns with it, and takes in some of the card about the wings' tips.
        const Rect slack{window->min - 6 * pixelsPerUnit, window->max + 6 * pixelsPerUnit};
        EXPECT_TRUE(slack.contains(butterfly->min) && slack.contains(butterfly->max));
    }
}

/// The paths of the pictures that the switched-on sprites and images of that page of that story show.
std::set<std::string> picturesOnPage(const World& world, std::string_view story, int page) {
    std::set<std::string> paths;
    const std::string pageName = "page" + std::to_string(page);
    // Climbs from the object to a page of the right name directly under the right story, or past
    // the root, where it gives up. Both names are needed, since different stories use the same
    // page names. Pictures without a texture have no path to note.
    const auto note = [&](const Object& object, const Picture* picture) {
        const Object* above = &object;
        while (above && !(above->name() == pageName && above->parent()->name() == story)) above = above->parent();
        if (above && picture && picture->texture) paths.insert(picture->texture->path);
    };
    world.forEach<Sprite>([&](const Sprite& sprite) { note(sprite.object(), sprite.picture); });
    world.forEach<Image>([&](const Image& image) { note(image.object(), image.picture); });
    return paths;
}

TEST(FirstLaunch, TheStoriesThatTheMenuOpensByItselfAreBuiltAheadAndEachPageMadeReadyBeforeItShows) {
    // Grows whenever the session prepares a texture. The lambda holds a reference to it, so it has
    // to be declared before the player and outlive it.
    std::set<std::string> prepared;
    MenuPlayer newcomer(
        SessionOptions{.prepareTexture = [&](const Texture& texture) { prepared.insert(texture.path); }});
    newcomer.open(menuScene);
    newcomer.wait(9);
    newcomer.press("SeleccionarIdioma", 0);
    // Dismisses whatever stands before the main menu, a tip or a window, until Play can be
    // pressed. The limit of ten keeps a menu that never gets there from hanging the test.
    for (int page = 0; page < 10 && !newcomer.can("ApretarBotoMenu_Play"); ++page) {
        newcomer.press(newcomer.can("SeguentConsell") ? "SeguentConsell" : "ApretarBotoTancar");
    }
    struct Opening {
        const char* press;
        Control::Argument argument;
        const char* story;
    };
    // The hero's story, then the first rival's, which the first chapter presents.
    for (const Opening& opening :
         {Opening{"ApretarBotoMenu_Play", {}, "comicIntro"}, {"ApretarBotoCapitol", 1, "comicEvil"}}) {
        const std::string_view story = opening.story;
        SCOPED_TRACE(story);
        // Built ahead, it opens in a frame like any other.
        const Object& comics = *newcomer.world().find<MenuIniciManager>().stories.comicGeneral.object;
        EXPECT_GT(comics.child(story).childCount(), 1);
        // A copy taken before the press that opens the story, so a texture prepared only as the
        // page appears does not count as ready.
        std::set<std::string> ready = prepared;
        newcomer.press(opening.press, opening.argument);
        // The chapter's opens after the screen has faded, and can be read once its rival has been announced.
        newcomer.waitUntil([&] { return newcomer.can("AvancarPaginaComic"); }, 10);
        std::set<std::string> shown;
        // Turning the last page closes the comic and takes the turner away, which ends the loop.
        for (int page = 0; newcomer.can("AvancarPaginaComic"); ++page) {
            SCOPED_TRACE(page);
            for (const std::string& path : picturesOnPage(newcomer.world(), story, page)) {
                EXPECT_TRUE(ready.contains(path)) << path;
                shown.insert(path);
            }
            // Renewed before each turn: the next page is held against what was prepared while this
            // one was showing.
            ready = prepared;
            newcomer.press("AvancarPaginaComic");
        }
        // Without this, a story whose pictures were not found would pass with nothing compared.
        EXPECT_GT(shown.size(), 5);
    }
}

TEST(Stories, AStoryGivesItsPagesBackAsItClosesAndHasThemAgainWhenItOpens) {
    MenuPlayer player;
    player.arriveAt(22);
    // The reference is kept through both readings: the story's object stays, and only its
    // children, the pages, come and go.
    const Object& story = player.world().find<MenuIniciManager>().stories.comicGeneral.object->child("comicEvil");
    player.openSheet("evil");
    player.press("ApretarBotoStory");
    // Counted while the story is open, because closing it leaves the count at 0.
    const int pages = story.childCount();
    EXPECT_EQ(player.readComic(), pages);
    EXPECT_EQ(story.childCount(), 0);
    player.press("ApretarBotoStory");
    EXPECT_EQ(player.readComic(), pages);
    EXPECT_GT(pages, 1);
}

/// On a tablet the cameras come close enough to put feet and puddles in the page's bottom corners, which the page
/// leaves to its turners there.
TEST(Stories, OnATabletThePageTurnersCoverNoPanel) {
    MenuPlayer player({.screen = {1440, 1080}});
    player.arriveAt(22);
    const Object& story = player.world().find<MenuIniciManager>().stories.comicGeneral.object->child("comicCountry");
    player.openSheet("country");
    player.press("ApretarBotoStory");
    const int pages = story.childCount();
    int checked = 0;
    for (int page = 0; page < pages; ++page) {
        // Gathered afresh for each page, from the page's direct children only, and in screen
        // pixels like the areas of the controls.
        std::vector<Rect> panels;
        walkInterface(player.world(), [&](const Object& object, const Placement& placement) {
            if (object.parent() == &story.child(page) && object.name().starts_with("panel"))
                panels.push_back(placement.area());
            return true;
        });
        ASSERT_FALSE(panels.empty());
        for (const ReachableControl& reachable : reachableControls(player.world())) {
            if (!reachable.control->action.ends_with("PaginaComic")) continue;
            ++checked;
            for (const Rect& panel : panels)
                EXPECT_TRUE(panel.within(reachable.area).empty()) << reachable.control->action << " on page " << page;
        }
        player.press("AvancarPaginaComic");
    }
    // Two turners on each page, so 7 pages make 14 checks. This also fails if the turners were not
    // found and nothing was compared.
    EXPECT_EQ(checked, 2 * pages);
}

// The parameter is the language's number, as idiomaGeneral stores it.
class LongMenuScreens : public testing::TestWithParam<int> {};

TEST_P(LongMenuScreens, EveryTextFitsAndEveryButtonSuitsAThumb) {
    Proofreader player;
    player.store().monedesQueTens.values.fill(1234);
    player.store().millorTempsCapitol[47][1] = 659;
    player.store().capitolsDesbloquejats = 47;
    player.store().idiomaGeneral = GetParam();
    player.arrive();

    player.visit("ApretarBotoMenu_Characters");
    player.visit("ObrirFitxaCharacter", "office");
    // The same presses run once with an empty purse and once with a full one. They come before the
    // sheets are visited, since visitSheet unlocks this skin in the store.
    for (const int purse : {0, 1234}) {
        player.store().monedesQueTens[Character::office] = purse;
        player.visit("ApretarBotoSkin", 1);
        player.visit("ApretarBotoAcceptar");
        player.visit("ApretarBotoTancar");
    }
    player.back();
    for (const RosterEntry& entry : roster) player.visitSheet(entry);
    player.visit("ApretarBotoPestanyaMonedes");
    for (const char* action :
         {"ApretarBotoTancar", "ApretarBotoTornarEnrere", "ApretarBotoMenu_Stage", "ApretarBotoTornarEnrere",
          "ApretarBotoMenu_Settings", "ObrirPestanyaIdiomes", "ApretarBotoTancar", "ObrirPestanyaCredit",
          "ApretarBotoTancar", "ApretarBotoResetProgress", "ApretarBotoTancar", "ApretarBotoTornarEnrere",
          "ApretarBotoMenu_Shop", "ApretarBoto_WatchAD"}) {
        player.visit(action);
    }
    player.wait(4);
    player.back();
    player.visit("ApretarBotoMenu_Play");
    for (int page = 0; page < 10; ++page) player.visit("AvancarPaginaCapitols");
    player.visit("ApretarBotoCapitol", 47);

    // A second player with a store of its own goes through the choice of language and the tips,
    // which the first one, who arrives at the menu directly, does not visit.
    Proofreader newcomer;
    newcomer.open(menuScene);
    newcomer.wait(9);
    newcomer.visit("SeleccionarIdioma", GetParam());
    for (int page = 0; page < 7; ++page) newcomer.visit("SeguentConsell");
}

// The end of the range is left out: the languages are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(, LongMenuScreens, testing::Range(0, 4));

TEST(LongMenuHammering, NoFlurryOfFingersLeavesThePlayerWithoutAWayOn) {
    // The seed drives both the session and the choice of fingers, so the number printed with a
    // failure is enough to repeat it.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        MenuPlayer player({.seed = seed});
        Random random(seed);
        player.arriveAt(static_cast<int>(seed) * 2, 1);
        --player.store().presentacionsRivalsFetes;
        // A flurry may well start a chapter; the rounds for this seed then end, as there is no
        // menu left to press.
        for (int round = 0; round < 400 && player.scene() == menuScene; ++round) {
            // This is the way on: within 11 seconds, time enough for fades and announcements,
            // something must be within reach.
            ASSERT_TRUE(player.waitUntil([&] { return !reachableControls(player.world()).empty(); }, 11)) << seed;
            // Listed once before any finger goes down, so all of them land in the same frame,
            // perhaps two on one control.
            const auto reachable = reachableControls(player.world());
            const int fingers = random.below(1, 4);
            for (int finger = 0; finger < fingers; ++finger) {
                const Rect& area = reachable[random.below(0, static_cast<int>(reachable.size()))].area;
                // Touches are given as fractions of the screen: a centre at (960, 270) on 1920 by
                // 1080 becomes (0.5, 0.25).
                player.touch(finger, area.centre() / player.world().screenSize);
            }
            player.frame();
            for (int finger = 0; finger < fingers; ++finger) player.lift(finger);
            player.wait(random.between(0.02F, 0.3F));
            // However the presses fall together, each character must keep at least one skin
            // switched on, and no purse may go below zero.
            for (const Character who : allCharacters) {
                ASSERT_THAT(player.store().skinsActivades[who], testing::Contains(true)) << seed;
                ASSERT_GE(player.store().monedesQueTens[who], 0) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace trunvale
