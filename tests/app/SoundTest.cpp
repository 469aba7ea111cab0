// The real game, heard through the real mixer.

#include <gmock/gmock.h>

#include "store/SceneNames.h"
#include "support/Loopback.h"
#include "support/Race.h"

namespace trunvale {
namespace {

// Plays the game into a loopback mixer and collects the output in `out.heard`, where the tests
// search for the start of a clip or measure the peak. The volumes are set first, and a test of
// music silences the effects, or the other way round, so that the two cannot be confused.
struct GameSound : testing::Test {
    Loopback out;
    Race game{{.audio = &out.mixer()}};

    void SetUp() override {
        game.pilot = [this] { out.play(); };
    }
    void setVolumes(float music, float sounds) {
        game.store().volumMusica = music;
        game.store().volumSounds = sounds;
    }
    /// Whether the clip begins in one of the frames that were heard since the last question.
    bool heard(std::string_view clip) {
        // Taking the samples leaves the buffer empty, so the next question covers only what came
        // after this one.
        const std::vector<float> samples = std::exchange(out.heard, {});
        // Only the starts of frames are tried: a clip that began between two of them would not be
        // found.
        for (std::size_t at = 0; at < samples.size(); at += Loopback::samplesPerFrame) {
            if (beginsWith(std::span(samples).subspan(at), clip)) return true;
        }
        return false;
    }
    void reachMainMenu() {
        game.open(menuScene);
        game.wait(12);
        // Past the choice of language and the onion's welcome.
        for (int page = 0; page < 20 && !game.placeOf("ApretarBotoMenu_Shop"); ++page) {
            press(game.placeOf("SeguentConsell") ? "SeguentConsell" : "ApretarBotoTancar");
        }
    }
    void press(std::string_view action) {
        game.tap(action);
        game.wait(1);
    }
    void walkAndRace() {
        reachMainMenu();
        press("ApretarBotoMenu_Shop");
        press("ApretarBotoTornarEnrere");
        game.race(30, 3);
        game.wait(5);
        game.hold(1, "ApretarBotoTurbo");
        game.wait(20);
    }
};

TEST_F(GameSound, EachPlaceHasItsMusic) {
    setVolumes(1, 0);
    reachMainMenu();
    EXPECT_TRUE(heard("musicaMenus"));
    press("ApretarBotoMenu_Shop");
    EXPECT_TRUE(heard("musicaMenus_tranquila"));
    press("ApretarBotoTornarEnrere");
    EXPECT_TRUE(heard("musicaMenus"));
    game.race(5, 3);
    game.wait(1);
    EXPECT_TRUE(heard("musicaPartida"));
}

TEST_F(GameSound, EffectsComeAtTheirEvents) {
    setVolumes(0, 1);
    reachMainMenu();
    // Drops what was heard on the way to the menu, so that the pop can only come from the press
    // below.
    out.heard.clear();
    press("ApretarBotoMenu_Settings");
    EXPECT_TRUE(heard("cartoonPop"));

    game.race(5, 3);
    game.wait(2.9F);
    // Asking also empties the buffer, so the cry must begin after these 2.9 seconds and within the
    // 2 that follow.
    EXPECT_FALSE(heard("protagonistaCritPrincipi"));
    game.wait(2);
    EXPECT_TRUE(heard("protagonistaCritPrincipi"));
    game.startEmpty();
    game.wait(2);
    out.heard.clear();
    game.hold(1, "ApretarBotoAmagarse");
    game.wait(0.5F);
    EXPECT_TRUE(heard("cartoonPop"));
}

TEST_F(GameSound, WithBothVolumesAtZeroNothingIsHeard) {
    setVolumes(0, 0);
    walkAndRace();
    EXPECT_EQ(peakOf(out.heard), 0);
}

TEST_F(GameSound, AtFullVolumeItIsLoudAndDoesNotClip) {
    setVolumes(1, 1);
    walkAndRace();
    // The lower bound shows that there was sound to judge; 1 is full scale, beyond which samples
    // would clip.
    EXPECT_THAT(peakOf(out.heard), testing::AllOf(testing::Gt(0.3F), testing::Le(1.0F)));
}

}  // namespace
}  // namespace trunvale
