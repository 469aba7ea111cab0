/*
 * Checks sounds, adverts and texts with test doubles that write down what they are told. The sound
 * tests drive the AudioManager of a Session whose audio device is a NotingAudio, then read back
 * its clips and volumes. The advert test gives AdsManager a FakeAds and puts a Prizes into the
 * same world; both write to one list of notes, which shows what was called and in which order. The
 * last test reads texts straight from the assets.
 */
#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "scenes/kit/Sound.h"
#include "store/AdsManager.h"
#include "store/Texts.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Notes = std::vector<std::string>;

struct NotingAudio : Audio {
    Notes played;
    float music = 1, sounds = 1, lastScale = 0;

    void playMusic(std::string_view clip) override { played.emplace_back(clip); }
    void stopMusic() override {}
    void setMusicVolume(float volume) override { music = volume; }
    void playSound(std::string_view clip, float scale) override { played.emplace_back(clip), lastScale = scale; }
    void setSoundVolume(float volume) override { sounds = volume; }
};

// The order of the members matters: `game` holds a pointer to `speaker`, so the speaker is made
// before it and destroyed after it, and `audio` can be found only once `scene` exists.
struct SoundService : testing::Test {
    NotingAudio speaker;
    Session game{{.audio = &speaker}};
    Object& scene = game.world().create({"sound", [](Object& o) {
                                             addVolumeSliders(addCanvas(o), addAudio(o), {{0, 0}, {800, 260}});
                                         }});
    AudioManager& audio = game.world().find<AudioManager>();
};

TEST_F(SoundService, EveryNumberPlaysAClipThatExistsOrNothing) {
    for (int number = -1; number <= 34; ++number) audio.FerSonarAudio(number);
    for (int number = -1; number <= 3; ++number) audio.FerSonarMusica(number);
    // Music and sounds share one list. Of the 36 sound numbers tried 32 should play, and of the 5
    // music numbers 3; the others must leave no note.
    EXPECT_EQ(speaker.played.size(), 32U + 3U);
    for (const std::string& clip : speaker.played) EXPECT_TRUE(threadAssets().has("audio/" + clip + ".ogg")) << clip;
    speaker.played.clear();
    audio.mySoundAudioSource->setEnabled(false);
    audio.FerSonarAudio(sound::punch);
    EXPECT_THAT(speaker.played, ElementsAre());
}

TEST_F(SoundService, VolumesComeFromTheStoreAndGoBackToItThroughTheSliders) {
    game.store().volumMusica = 0.25F;
    game.store().volumSounds = 0.75F;
    audio.FerSonarMusica(music::musicaMenus_tranquila);
    audio.FerSonarAudio(sound::angrySorpresa);
    EXPECT_FLOAT_EQ(speaker.music, 0.2F);
    // A sound's loudness is split between the volume of all sounds and the scale of this one, so
    // only their product is checked.
    EXPECT_FLOAT_EQ(speaker.sounds * speaker.lastScale, 0.75F * 0.15F);
    audio.ActualitzarSliders();
    EXPECT_EQ(audio.sliderSounds->value(), 0.75F);
    game.tap("CanviarValorSlider_Musica");
    EXPECT_NEAR(game.store().volumMusica, 0.5F, 0.001F);
    EXPECT_NEAR(speaker.music, 0.05F, 0.001F);
}

// `show` reports to the listener before it returns, and reads `result` unchecked. It therefore
// needs a listener and a result; without a result `isReady` says no, and the caller must not show
// anything.
struct FakeAds : AdService {
    explicit FakeAds(Notes& diary) : notes(diary) {}
    void addListener(Listener& added) override { listener = &added; }
    void initialise(const std::string& gameId, bool /*testMode*/) override { notes.push_back("initialise " + gameId); }
    bool isReady(const std::string& /*placement*/) const override { return result.has_value(); }
    void show(const std::string& placement) override { listener->onAdFinished(placement, *result); }

    Notes& notes;
    Listener* listener = nullptr;
    std::optional<Result> result;
};

struct Prizes : Component, RunPrize, MenuPrize, PrizeCooldown {
    explicit Prizes(Notes& diary) : notes(diary) {}
    void VideoVistCorrectament() override { notes.emplace_back("grant"); }
    void ApretarBotoNoVerAnuncio() override { notes.emplace_back("decline"); }
    void ObrirPestanyaPremiAnunci() override { notes.emplace_back("tab"); }
    void IniciarTimer() override { notes.emplace_back("cooldown"); }
    Notes& notes;
};

TEST(Adverts, OneWrapperRoutesEachReportToTheSceneThatShows) {
    Notes notes;
    Stage stage;
    auto owned = std::make_unique<FakeAds>(notes);
    // Kept because the pointer is moved into the AdsManager below, while the cases still have to
    // set the result.
    FakeAds& service = *owned;
    auto& ads =
        stage.make([&](Object& o) { o.add<AdsManager>(std::move(owned)).appStoreID = "apple"; }).get<AdsManager>();
    // A second wrapper with a service of its own, which writes to the same notes. Were it to
    // initialise too, the check below would find two entries.
    stage.make([&](Object& o) { o.add<AdsManager>(std::make_unique<FakeAds>(notes)); });
    stage.make([&](Object& o) { o.add<Prizes>(notes); });
    stage.frames(1);
    EXPECT_THAT(notes, ElementsAre("initialise apple"));

    using Result = AdService::Result;
    struct Case {
        bool inMenu, rewarded;
        std::optional<Result> result;
        Notes expected;
    };
    // A finished rewarded advert opens the tab and starts the cooldown in the menu, but grants the
    // prize in a run. A skipped one in the menu gives nothing, and a failed one in a run counts as
    // declined. The last case has no result, so the service is not ready.
    for (const Case& c : std::vector<Case>{{true, true, Result::Finished, {"tab", "cooldown"}},
                                           {true, true, Result::Skipped, {}},
                                           {false, true, Result::Finished, {"grant"}},
                                           {false, true, Result::Failed, {"decline"}},
                                           {false, false, Result::Finished, {}},
                                           {false, true, std::nullopt, {}}}) {
        notes.clear();
        ads.anuncisDelMenuInici = c.inMenu;
        service.result = c.result;
        c.rewarded ? ads.PlayRewardedVideoAd() : ads.PlayInterstitialAd();
        EXPECT_THAT(notes, ElementsAreArray(c.expected));
    }
    // The log is not cleared between the cases, so this one line is all that the six of them may
    // write.
    EXPECT_THAT(stage.logged, ElementsAre("ha acabat l'anunci obligatori"));
}

TEST(Texts, FallBackToEnglish) {
    Assets& assets = threadAssets();
    EXPECT_EQ(textIn(assets, "advice.skinDesbloqueada.line", 2), "Fantàstic! La skin és teva!");
    // Language 2 has its own line, while these four numbers all give the English one. A key that
    // does not exist has nothing to fall back to, and throws.
    for (const int language : {0, 3, 4, -1}) {
        EXPECT_EQ(textIn(assets, "advice.skinDesbloqueada.line", language), "Cool! The skin is yours!");
    }
    EXPECT_THROW(textIn(assets, "advice.nothing", 0), Error);
}

}  // namespace
}  // namespace trunvale
