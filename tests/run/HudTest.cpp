/*
 * Plays races through the Race harness and reads back what the interface shows: ranking entries,
 * warning signs, pause and guide screens, and text in several languages. Saved progress and
 * language go into the store before a race starts, and a wait follows a change before layout is
 * read. The small functions at the top turn the world into values that a test can compare, while
 * taps go by the name of a button's action.
 */
#include <gmock/gmock.h>

#include "platform/files/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "run/GuidePages.h"
#include "support/Race.h"

namespace trunvale {
namespace {

using testing::ElementsAreArray;

// Gives the texts in the order of the list below and leaves out entries that have no label, so the
// length of the result counts too. In ninth place it gives 1, 7, 8, 9, 10, and in first place just
// 1, 2.
std::vector<std::string> placesShown(Race& race) {
    std::vector<std::string> places;
    for (const std::string entry : {"Primer", "DosAbans", "Abans", "Tu", "Despres"}) {
        if (const auto text = race.label("ranking" + entry + "_text")) places.push_back(*text);
    }
    return places;
}

// Matches by address, so another object with the same name is not taken for it. An object that the
// walk does not reach gives a default Placement.
Placement placementOf(const World& world, const Object& wanted) {
    Placement found;
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        if (&object == &wanted) found = placement;
        return true;
    });
    return found;
}

// The expectations are not fatal, so one call reports every bad label. An empty label is reported
// by its object's name, as its text would say nothing.
void expectEverythingFits(Race& race) {
    for (const ShownLabel& shown : shownLabels(race.world())) {
        EXPECT_FALSE(shown.label->overflows(shown.size)) << shown.label->text();
        EXPECT_FALSE(shown.label->text().empty()) << shown.label->object().name();
    }
}

TEST(Ranking, ShowsOnlyRacersWhoExist) {
    Race race;
    race.startEmpty();
    race.wait(0.5F);
    ASSERT_EQ(race.manager().racerCount(), 22);
    // In third place the leader is also the racer two ahead and must not be listed twice. In 22nd,
    // the last place, nobody follows.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"1", "2"}},           {22, {"1", "20", "21", "22"}},  {2, {"1", "2", "3"}},
        {3, {"1", "2", "3", "4"}}, {4, {"1", "2", "3", "4", "5"}}, {9, {"1", "7", "8", "9", "10"}},
    };
    for (const auto& [place, shown] : cases) {
        race.rank(place);
        EXPECT_THAT(placesShown(race), ElementsAreArray(shown));
        // In fourth place 1 to 5 are listed without a break. In fifth the racer two ahead is 3, so
        // 2 is missing and the dots stand in for it.
        EXPECT_EQ(race.manager().ranking.puntsSuspensius->isActive(), place >= 5);
    }

    // Here a single entry is expected, with no neighbour on either side.
    race.startEmpty(47, 11);
    race.wait(0.5F);
    EXPECT_THAT(placesShown(race), testing::ElementsAre("1"));
}

TEST(Ranking, LeavesNoGapWhereTheDotsAreNotNeeded) {
    Race race;
    race.startEmpty();
    const RankingPanel& ranking = race.manager().ranking;
    const auto faceAt = [&](const RankingPanel::Entry& entry) {
        return placementOf(race.world(), entry.object->child("face")).toScreen.origin.x;
    };
    // Returns two gaps in screen units: from the leader to the racer two ahead, and from there to
    // the racer just ahead. Fourth place is the last without dots, so both gaps must match there;
    // in ninth the first must be over 1.4 times the second.
    const auto spacing = [&](int place) {
        race.rank(place);
        race.wait(0.5F);
        return std::pair{faceAt(ranking.rankingDosAbans) - faceAt(ranking.rankingPrimer),
                         faceAt(ranking.rankingAbans) - faceAt(ranking.rankingDosAbans)};
    };
    const auto [toLeader, step] = spacing(4);
    EXPECT_NEAR(toLeader, step, 0.5F);
    const auto [toLeaderPastDots, stepAgain] = spacing(9);
    EXPECT_GT(toLeaderPastDots, 1.4F * stepAgain) << "room for the dots";
}

TEST(View, KeepsWarningsLowOnTheScreenOffTheButtons) {
    Race race;
    race.startEmpty();
    race.manager().CanviarArma(Weapon::Watermelon);
    const Hud& hud = race.manager().hud;
    // Switched on by hand so that it is checked together with the turbo button, which the final
    // stretch takes away.
    hud.botoKeepPressing->setActive(true);
    for (const Vec2 screen : {Vec2{2400, 1080}, Vec2{1600, 1200}}) {
        race.world().screenSize = screen;
        race.wait(0.7F);
        for (const float z : {-2.0F, -3.5F}) {  // the two sides of the near half of the aisle
            race.manager().MostrarAlarmaObstacle(Warning::Prop, z);
            race.frame();
            // Reads the first sign made, so the wait at the end of the pass gives this one time to
            // go before the next is shown.
            const Object& sign = race.made("avisObstaclePrefab").at(0)->child(1).child("sign");
            // The sprite's bounds are local to the sign. Taking them through toScreen puts them in
            // the same space as the buttons' areas.
            const Rect warning = placementOf(race.world(), sign).toScreen.bounds(sign.get<Sprite>().shown()->bounds);
            for (const Object* button : {&*hud.botoTurbo, &*hud.botoAmagarse, &*hud.botoArma, &*hud.botoKeepPressing}) {
                EXPECT_TRUE(warning.within(placementOf(race.world(), *button).area()).empty())
                    << button->name() << " at z " << z << " on " << screen.x << "x" << screen.y;
            }
            race.wait(0.7F);
        }
    }
}

TEST(Pause, StopsTheRaceAndResumesAtItsPace) {
    Race race;
    race.store().capitolsDesbloquejats = 5;
    race.store().nivellsDesbloquejats = 3;
    race.startEmpty(5, 3);
    race.manager().ComencaCameraLentaSneezing();
    race.tap("ApretarBotoPause");
    const float clock = race.manager().clock();
    race.wait(1);
    // Compared exactly: a whole second of waiting must not move the race's clock at all.
    EXPECT_EQ(race.manager().clock(), clock);
    EXPECT_TRUE(race.label("llistaPremisText"));
    EXPECT_FALSE(race.placeOf("ApretarBotoTurbo"));
    race.tap("CanviarValorSlider_Musica");
    EXPECT_NEAR(race.store().volumMusica, 0.5F, 0.01F);

    race.tap("ApretarBotoPause");
    // The pause came during slow motion, so resuming must bring back that pace and its shorter
    // step, not a scale of 1.
    EXPECT_FLOAT_EQ(race.world().time.scale, 0.4F);
    EXPECT_FLOAT_EQ(race.world().time.step, 0.008F);
    EXPECT_FALSE(race.label("llistaPremisText"));
}

TEST(Guide, StopsTheFirstLevelAndBringsTheTurboButton) {
    Race race;
    race.race(1, 1);
    // Waits for the guide to stop time, then reads it to its end and closes it. Six pages take
    // five taps on the next button, as the count starts at 1. If that button stayed for good, the
    // loop would end at 20 and the count would not match.
    const auto readChain = [&] {
        EXPECT_TRUE(race.waitUntil([&] { return race.world().time.scale == 0; }, 30));
        race.wait(0.5F);
        EXPECT_FALSE(race.placeOf("ApretarBotoPause"));
        int pages = 1;
        for (; race.placeOf("ApretarBotoSeguentExplicacio") && pages < 20; ++pages) {
            race.tap("ApretarBotoSeguentExplicacio");
        }
        race.tap("ApretarBotoTancarExplicacio");
        return pages;
    };

    EXPECT_EQ(readChain(), 6);
    EXPECT_EQ(race.world().time.scale, 1);
    EXPECT_FALSE(race.placeOf("ApretarBotoTurbo"));
    race.wait(1);
    // The second part of the guide waits for the player to reach its trigger, and the turbo button
    // must stay hidden until then.
    race.putPlayerAt(race.made("explicacionsTrigger_prefab").at(0)->position());
    EXPECT_EQ(readChain(), 4);
    EXPECT_TRUE(race.placeOf("ApretarBotoTurbo"));
    EXPECT_FALSE(race.placeOf("ApretarBotoAmagarse"));
}

TEST(Languages, FrenchAndUnknownOnesShowEnglish) {
    // Both numbers lie outside the 0 to 2 that EveryLanguage covers, and must give English text
    // rather than none.
    for (const int language : {3, 9}) {
        Race race;
        race.store().idiomaGeneral = language;
        race.startEmpty(5, 3);
        race.manager().FicarPantallaExplicacions("intentalo");
        race.wait(0.5F);
        EXPECT_EQ(race.label("levelText"), "Level: 5-3");
        EXPECT_EQ(race.label("pantallaExplicacionsText"), "Try your best! Avoid those obstacles!");
        EXPECT_EQ(race.label("replyText"), "Shut up! Let me play!");
    }
}

// Inherits Race so that test bodies can drive it directly. The constructor stores the language
// before a body starts its race.
class EveryLanguage : public testing::TestWithParam<int>, public Race {
public:
    EveryLanguage() { store().idiomaGeneral = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Race, EveryLanguage, testing::Values(0, 1, 2));

TEST_P(EveryLanguage, FitsEachPageOfTheGuideAndEachEmote) {
    startEmpty();
    // Counts up to SprintFinal, so an emote placed after it in the enum would not be shown here.
    // The second argument alternates to try both of its values.
    for (int emote = 0; emote <= static_cast<int>(Emote::SprintFinal); ++emote) {
        manager().MostrarEmoticono(static_cast<Emote>(emote), emote % 2 == 0);
    }
    wait(0.5F);
    expectEverythingFits(*this);

    for (const auto& [key, page] : world().assets().get<GuidePages>().pages) {
        // The steps below need the next and close buttons.
        if (page.buttons == GuidePages::Page::Buttons::Untouched) continue;
        manager().FicarPantallaExplicacions(key);
        wait(0.5F);
        // Checks a page before leaving it. The last one has no next button, so the loop ends there
        // and the check after it covers that page.
        for (; placeOf("ApretarBotoSeguentExplicacio"); tap("ApretarBotoSeguentExplicacio")) {
            expectEverythingFits(*this);
        }
        expectEverythingFits(*this);
        tap("ApretarBotoTancarExplicacio");
    }
}

// Follows one race from pause to results, prize and main menu, measuring the labels at each stop.
// The taps depend on their order, since each acts on the screen that the one before it left open.
TEST_P(EveryLanguage, FitsEachScreenFromThePauseToThePrize) {
    struct Case {
        int chapter, level, place;
    };
    for (const Case& c : {Case{47, 9, 3}, Case{23, 5, 7}, Case{46, 5, 30}}) {
        store().capitolsDesbloquejats = c.chapter;
        store().nivellsDesbloquejats = c.level;
        store().millorTempsCapitol[c.chapter][c.level] = 999;
        const auto look = [&](float after) {
            wait(after);
            expectEverythingFits(*this);
        };
        startEmpty(c.chapter, c.level);
        tap("ApretarBotoPause");
        look(1);
        tap("ApretarBotoPause");
        finishIn(c.place);
        look(4);
        tap("ApretarBotoUseThisSkin", 1);
        // Looks twice, five seconds apart, so that text which appears or changes later is measured
        // as well.
        look(5);
        look(5);
        tap("ApretarBotoVerAnuncio");
        look(1);
        tap("ApretarBotoGoToMainMenu");
        look(1);
    }
}

}  // namespace
}  // namespace trunvale
