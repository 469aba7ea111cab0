/*
 * Shows the emotes on a 4:3 screen and checks the room they take: the shout and the face above the
 * racers' heads, the shout clear of the signs, and its text inside its label in three languages.
 * Both tests show an emote, give it half a second to open, measure it, and wait until it has gone
 * before showing the next.
 */
#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "run/ControllingCameraAspect.h"
#include "support/Areas.h"
#include "support/Race.h"

namespace trunvale {
namespace {

/// The top of a racer's head at the far side of the player's aisle, in pixels from the bottom: cap and hair included.
float topOfTheRacers(Race& race) {
    // The far side is counted from the player's present aisle line, so the point stays right on
    // the way back too.
    constexpr float farSide = 2.8F, head = 2.0F;
    const Camera& camera = race.world().find<ControllingCameraAspect>().object().get<Camera>();
    const Vec3 player = race.playerAt();
    return camera.screenPointOf({player.x, head, race.player().DemanarLiniaActualProtagonista() + farSide}).y;
}

TEST(Emotes, StayAboveTheRacersOnATabletAndOffTheSigns) {
    Race race({.screen = {1440, 1080}});
    race.startEmpty();
    const float racers = topOfTheRacers(race);
    // Climbs two parents from the level's text to the object that has the signs as named children;
    // moving that text in the hierarchy breaks the lookup.
    const Object& signs = *race.manager().hud.levelText->object().parent()->parent();
    for (const bool toTheRight : {true, false}) {
        race.manager().MostrarEmoticono(Emote::Security, toTheRight);
        race.wait(0.5F);
        const Object& emote = *race.made("emoticonoPrefab").at(0);
        const Rect shout = areaOf(race.world(), emote.descendant("shape"));
        const Rect face = areaOf(race.world(), emote.descendant("picture"));
        // An empty area would pass the check against the signs without proving anything.
        ASSERT_FALSE(shout.empty());
        EXPECT_GT(shout.min.y, racers) << "running right: " << toTheRight;
        EXPECT_GT(face.min.y, racers) << "running right: " << toTheRight;
        for (const std::string_view sign : {"levelTag", "aisleSign", "speed"}) {
            EXPECT_TRUE(shout.within(areaOf(race.world(), signs.child(sign))).empty()) << sign;
        }
        race.wait(2);
    }
}

TEST(Emotes, FitEveryShoutBesideTheFaceInEveryLanguage) {
    for (const int language : {0, 1, 2}) {
        Race race({.screen = {1440, 1080}});
        // Set before the race starts, so its texts are made in this language.
        race.store().idiomaGeneral = language;
        race.startEmpty();
        // Walks the enum by number, which needs its values to run on without gaps up to
        // SprintFinal. One added after it would be left out.
        for (int emote = 0; emote <= static_cast<int>(Emote::SprintFinal); ++emote) {
            race.manager().MostrarEmoticono(static_cast<Emote>(emote), true);
            race.wait(0.5F);
            int shouts = 0;
            for (const ShownLabel& shown : shownLabels(race.world())) {
                if (shown.label->object().name() != "emoticono_text") continue;
                EXPECT_FALSE(shown.label->overflows(shown.size)) << shown.label->text();
                ++shouts;
            }
            // Exactly one: none would mean that no text was measured, two that the last emote was
            // still up.
            EXPECT_EQ(shouts, 1) << emote;
            race.wait(2);
        }
    }
}

}  // namespace
}  // namespace trunvale
