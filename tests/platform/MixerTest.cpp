/*
 * Lets the mixer play into a buffer and checks the samples that come out, by comparing them with a
 * clip decoded separately or by measuring their peak. Requests made to the mixer are heard through
 * the frames that the loopback plays afterwards. Where a test demands silence after a stop or a
 * change of volume, it first lets a short stretch go by unmeasured. Tests about late files use
 * assets of their own, so that they can decide when a clip arrives.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/Frame.h"
#include "platform/files/Files.h"
#include "support/Loopback.h"

namespace trunvale {
namespace {

// Counted in samples as the heard buffer holds them, with both channels included.
constexpr std::size_t second = 60 * Loopback::samplesPerFrame;

TEST(Mixer, MusicLoopsOnTheSampleAndOutlastsLongFrames) {
    constexpr std::string_view piece = "musicaMenus_tranquila";
    // A Vorbis frame has one sample for each of the two channels, so doubling gives the length in
    // heard samples.
    const std::size_t length = 2 * Vorbis(threadAssets(), piece).frames();
    Loopback out;
    out.mixer().setMusicVolume(0.1F);
    out.mixer().playMusic("musicaPartida");
    // Another piece is playing first, so the piece under test has to take over from it.
    out.listen(1);
    out.mixer().playMusic(piece);
    // It begins with the update after the frame that asks for it.
    out.play();
    // Emptied here so that the first sample kept is the first of the new piece.
    out.heard.clear();
    // Every hundredth turn asks for sixty frames of sound at once, like a game that hangs for a
    // second, and the music must not break off. The two extra seconds leave room to compare past
    // the loop.
    for (int frame = 1; out.heard.size() < length + 2 * second; ++frame) out.play(frame % 100 == 0 ? 60 : 1);

    EXPECT_TRUE(beginsWith(out.heard, piece));
    const std::span<const float> heard = out.heard;
    // One second of the first pass is laid against the same second after the loop. A loop that was
    // off by even a few samples would shift the waves and lower the likeness.
    EXPECT_GT(likeness(heard.subspan(length + second / 2), heard.subspan(second / 2, second)), 0.99999);
}

TEST(Mixer, MusicThatRanDryComesBackAndStoppedMusicDoesNot) {
    Loopback out;
    out.mixer().playMusic("musicaMenus");
    // So long a stretch in one go uses up the music that was ready.
    out.play(300);
    EXPECT_GT(peakOf(out.listen(0.1F)), 0.1F);
    out.mixer().stopMusic();
    out.listen(0.1F);
    // A whole second is measured, to catch music that would start again later.
    EXPECT_EQ(peakOf(out.listen(1)), 0);
}

TEST(Mixer, ClipsThatAreYetToArriveAreSilentAndTheMusicAskedForBeginsWhenItsClipArrives) {
    Assets assets(assetsBesideProgram());
    assets.expect(0, {"audio/musicaMenus.ogg", "audio/explosio1.ogg"});
    Loopback out(assets);
    out.mixer().playMusic("musicaMenus");
    out.mixer().playSound("explosio1", 1);
    EXPECT_EQ(peakOf(out.listen(0.5F)), 0);
    // A clip that is expected but not here yet is silent, whereas a name that is not known at all
    // is an error.
    EXPECT_THROW(out.mixer().playSound("nothing", 1), Error);

    assets.arrive("audio/musicaMenus.ogg");
    assets.arrive("audio/explosio1.ogg");
    EXPECT_GT(peakOf(out.listen(0.5F)), 0.1F);
    // With the music stopped, whatever is heard next can come only from the effect.
    out.mixer().stopMusic();
    out.listen(0.2F);
    out.mixer().playSound("explosio1", 1);
    EXPECT_GT(peakOf(out.listen(0.5F)), 0.1F);
}

TEST(Mixer, AnEffectThatArrivesIsDecodedOverSeveralFramesAndIsSilentUntilItIsWhole) {
    constexpr std::string_view clip = "teenAtac";
    const std::size_t frames = Vorbis(threadAssets(), clip).frames();
    // Rounds up, so a last piece that is not full still counts: 2500 frames at 1000 an update
    // would make 3 pieces.
    const std::size_t pieces = (frames + Mixer::effectFramesPerUpdate - 1) / Mixer::effectFramesPerUpdate;
    ASSERT_GE(pieces, 3U);
    Assets assets(assetsBesideProgram());
    assets.expect(0, {"audio/teenAtac.ogg"});
    Loopback out(assets);
    assets.arrive("audio/teenAtac.ogg");
    // Frames that are long already leave it alone.
    for (std::size_t frame = 0; frame <= pieces; ++frame) out.play(1, std::chrono::steady_clock::now() - busyFrame);
    // One update fewer than there are pieces, so the last piece is still to be decoded at each of
    // these requests.
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        out.play();
        out.mixer().playSound(clip, 0.3F);
    }
    // Listening also runs the updates that finish the clip, and the requests made too early must
    // not sound late.
    EXPECT_EQ(peakOf(out.listen(0.2F)), 0);

    // Whole, its last piece included.
    out.mixer().playSound(clip, 0.3F);
    out.listen(static_cast<float>(frames) / Mixer::rate + 0.1F);
    const std::vector<float> wave = waveOf(clip, frames);
    // Pieces are counted in frames, but both buffers hold samples, hence the factor for the
    // channels.
    const std::size_t lastPiece = (pieces - 1) * Mixer::effectFramesPerUpdate * Vorbis::channels;
    // The tail is compared by itself, so that a missing last piece cannot be outweighed by the
    // rest.
    EXPECT_TRUE(sounds(std::span(out.heard).subspan(lastPiece), std::span(wave).subspan(lastPiece)));
    EXPECT_TRUE(beginsWith(out.heard, clip));
}

TEST(Mixer, AnEffectThatArrivesWhileEveryFrameIsLongIsStillDecodedSoon) {
    Assets assets(assetsBesideProgram());
    assets.expect(0, {"audio/teenAtac.ogg"});
    Loopback out(assets);
    assets.arrive("audio/teenAtac.ogg");
    int frames = 0;
    // The buffer is emptied every time, so the peak is that of the latest frame. If the clip is
    // not heard within 180 frames the loop gives up and the first check below fails.
    for (; frames < 180 && peakOf(out.heard) == 0; ++frames) {
        out.heard.clear();
        out.mixer().playSound("teenAtac", 0.3F);
        out.play(1, std::chrono::steady_clock::now() - busyFrame);
    }
    EXPECT_GT(peakOf(out.heard), 0);
    // Long frames must really hold the work back, and not merely be ignored.
    EXPECT_GT(frames, 60);
}

TEST(Mixer, OneSoundTooManyTakesThePlaceOfTheOldest) {
    Loopback out;
    const auto addSilent = [&] { out.mixer().playSound("teenAtac", 0); };
    // So that the oldest is not simply the first voice.
    out.mixer().playSound("cartoonPop", 0);
    out.mixer().playSound("teenAtac", 0.3F);
    out.listen(0.4F);
    // Starts at 1 because the audible teenAtac already has a voice; the silent ones fill the rest.
    for (std::size_t playing = 1; playing < Mixer::voiceCount; ++playing) addSilent();
    EXPECT_GT(peakOf(out.listen(0.2F)), 0.01F);
    // The others play at volume 0, so the silence that follows shows that the audible one gave
    // way.
    addSilent();
    out.listen(0.05F);
    EXPECT_EQ(peakOf(out.listen(0.5F)), 0);
}

TEST(Mixer, ABurstAtFullVolumeDoesNotClip) {
    Loopback out;
    out.mixer().setMusicVolume(0.1F);
    out.mixer().playMusic("musicaPartida");
    out.listen(1);
    // Copies of one clip begun together add up in step, which is the hardest case for the peak.
    // The lower bound below makes sure that the sound is not simply muted.
    for (int i = 0; i < 30; ++i) out.mixer().playSound("explosio1", 0.2F);
    // The limiter holds the peak at 1, give or take the rounding of a float.
    EXPECT_THAT(peakOf(out.listen(1)), testing::AllOf(testing::Gt(0.5F), testing::Le(1.000001F)));
}

TEST(Mixer, TheSoundVolumeReachesWhatIsPlaying) {
    Loopback out;
    out.mixer().playSound("teenAtac", 0.7F);
    EXPECT_GT(peakOf(out.listen(0.3F)), 0.05F);
    out.mixer().setSoundVolume(0);
    out.listen(0.05F);
    EXPECT_EQ(peakOf(out.listen(1)), 0);
}

TEST(Vorbis, EveryClipsLastPageTellsItsLengthAsItsDecoderCountsIt) {
    for (const std::filesystem::path file : threadAssets().list("audio")) {
        if (file.extension() != ".ogg") continue;
        const std::string clip = file.stem();
        // The length from the last page is cheap to get but is worth nothing if it differs from
        // what decoding yields, so it is checked for each clip.
        EXPECT_EQ(Vorbis::framesOf(threadAssets(), clip), Vorbis(threadAssets(), clip).frames()) << clip;
    }
}

TEST(Mixer, NoDeviceIsSilenceButABadClipIsAnErrorThatNamesIt) {
    EXPECT_EQ(Mixer::open(threadAssets(), nullptr), nullptr);

    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() + "/audio");
    // It opens with the mark of an Ogg page, so a look at the first four bytes would not find it
    // out.
    replaceFile(folder.path() + "/audio/bang.ogg", "OggS and nothing of the kind");
    const Assets assets(folder.path());
    EXPECT_THAT([&] { Loopback out(assets); }, testing::ThrowsMessage<Error>(testing::HasSubstr("audio/bang.ogg")));
}

}  // namespace
}  // namespace trunvale
