/*
 * Runs a world frame by frame and checks the order of events in a frame, the life of components
 * and sequences, scaled time, scene loading, asset lists and paths. Most tests have probes,
 * sequences or scene callbacks write to a diary and compare it afterwards. A scene is registered
 * with a function that builds it and, where needed, functions that name its files and its work.
 * Loading then advances as frames are run, and is followed through the progress and the name of
 * the current scene. Tests in which files arrive late build a world on assets of their own.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/files/Files.h"
#include "platform/physics/Body.h"
#include "platform/physics/Volume.h"
#include "platform/scene/Path.h"
#include "support/Probe.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text is taken by value because the coroutine goes on after the call has returned, when a
// reference to a temporary would dangle. The diary is held by reference.
Sequence noteAfter(Diary& diary, Wait wait, std::string what) {
    co_await wait;
    diary.push_back(what);
}

TEST(World, AFrameRunsInItsPromisedOrder) {
    Stage stage;
    Diary diary;
    const Box unit{Vec3{-0.5F}, Vec3{0.5F}};
    stage.make([&](Object& o) { o.setTag("Wall"), o.add<Volume>(unit); }, {2, 0, 0});
    Object& mover =
        stage.make([&](Object& o) { o.add<Body>(), o.add<Volume>(unit).reportTo(o.add<Probe>(diary, "")); });
    auto& probe = mover.get<Probe>();
    // Asks for the move during the step and notes the position then and once moved. The first note
    // still says here, because moveTo takes effect only after the step's callbacks.
    probe.then = [&](const std::string& what) {
        if (what == "step") mover.get<Body>().moveTo({2, 0, 0});
        if (what == "step" || what == "moved") diary.push_back(mover.position().x == 0 ? "here" : "there");
    };
    // Started before the other sequence, yet it must finish after it: the wait for the end of the
    // frame outlasts a wait in seconds that is already due.
    probe.startSequence(noteAfter(diary, endOfFrame(), "end"));
    probe.startSequence(noteAfter(diary, seconds(0.01F), "due"));
    // Long enough for one physics step, and for the wait of 0.01 seconds to run out within the
    // same frame.
    stage.frames(1, 0.025F);
    EXPECT_THAT(diary, ElementsAre("create", "start", "step", "here", "moved", "there", "enter Wall", "stay Wall",
                                   "frame", "animate", "due", "end"));
}

TEST(World, AComponentIsCreatedWhenFirstActiveAndLookUpsSkipTheInactive) {
    Stage stage;
    Diary diary;
    Object& hidden = stage
                         .make([&](Object& o) {
                             o.addChild("hidden").add<Probe>(diary, "");
                             // Switched off while still being built, so the probe has had no
                             // moment at which it was active.
                             o.child(0).setActive(false);
                         })
                         .child(0);
    stage.frames(2);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(stage.world.tryFind<Probe>(), nullptr);
    // Three switches without a frame between them: creation happens at the first, and coming back
    // on does not repeat it.
    for (const bool active : {true, false, true}) hidden.setActive(active);
    EXPECT_THAT(diary, ElementsAre("create"));
    EXPECT_EQ(&stage.world.find<Probe>().object(), &hidden);
    stage.frames(2);
    // The start waits for a frame, unlike the creation, and happens once however many frames
    // follow.
    EXPECT_EQ(std::count(diary.begin(), diary.end(), "start"), 1);
}

// Switching its object off ends a sequence, but the code already running carries on to its next
// wait. Switching the object on again does not bring it back, so the last line is not reached.
Sequence switchOffAndGoOn(Object& object, Diary& diary) {
    object.setActive(false);
    object.setActive(true);
    diary.emplace_back("ran on to its wait");
    co_await seconds(0.1F);
    diary.emplace_back("resumed");
}

TEST(World, SequencesWaitInScaledTimeAndEndWithTheirObject) {
    Stage stage;
    Diary diary;
    const auto owner = [&]() -> Component& {
        return stage.make([](Object& o) { o.add<Component>(); }).get<Component>();
    };
    Component &kept = owner(), &removed = owner(), &selfStopping = owner();
    kept.startSequence(noteAfter(diary, seconds(1), "kept"));
    removed.startSequence(noteAfter(diary, seconds(1), "removed"));
    selfStopping.startSequence(switchOffAndGoOn(selfStopping.object(), diary));
    // A handle notices that its component has gone, where a plain reference would not.
    const Ref<Component> handle = removed;
    removed.object().remove();
    // Removing an object for the second time must change nothing.
    removed.object().remove();

    // With the clock stopped, five seconds of frames bring no wait nearer to its end.
    stage.world.time.scale = 0;
    stage.wait(5);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->object(), Error);
    stage.world.time.scale = 0.5F;
    // At half speed the wait of one second takes two seconds of frames, which is 120 at sixty a
    // second. After 119 it must still be waiting.
    stage.frames(119);
    EXPECT_THAT(diary, ElementsAre("ran on to its wait"));
    stage.frames(1);
    EXPECT_THAT(diary, ElementsAre("ran on to its wait", "kept"));
}

TEST(World, AStallIsCappedAndAStoppedClockEndsTheFramesSteps) {
    Stage stage;
    Diary diary;
    auto& probe = stage.make([&](Object& o) { o.add<Probe>(diary, ""); }).get<Probe>();
    const auto steps = [&] { return std::count(diary.begin(), diary.end(), "step"); };
    // A frame of thirty seconds must not be made up step by step, or a stall would lead to a
    // longer one.
    stage.frames(1, 30);
    EXPECT_LE(steps(), 5);
    diary.clear();
    // Stops the clock from within the first step. The steps still owed to this frame must then be
    // dropped.
    probe.then = [&](const std::string& what) { stage.world.time.scale = what == "step" ? 0 : stage.world.time.scale; };
    stage.frames(1, 0.1F);
    EXPECT_EQ(steps(), 1);
}

TEST(World, AHeldSceneStopsAtNinetyPercentAndOnlyKeptObjectsSurviveIt) {
    Stage stage;
    Scenes& scenes = stage.world.scenes();
    scenes.add({"next", [](Object&) {}, [](World&) { return std::vector<std::string>{"art/cast", "animation/cast"}; }});
    const Ref<Object> kept = stage.make([](Object&) {}), lost = stage.make([](Object&) {});
    stage.world.keepAcrossScenes(*kept);
    stage.world.time.scale = 0.4F;

    // Passing false holds the scene back once it is loaded, until activation is allowed.
    scenes.loadInBackground("next", false);
    stage.frames(1);
    EXPECT_GT(scenes.progress(), 0);
    EXPECT_LT(scenes.progress(), 0.9F);
    stage.wait(2);
    // Progress rests at exactly 0.9 while the scene is held, and the old scene's objects live on.
    EXPECT_EQ(scenes.progress(), 0.9F);
    EXPECT_TRUE(lost);

    scenes.allowActivation();
    stage.frames(1);
    EXPECT_EQ(scenes.current(), "next");
    EXPECT_TRUE(kept && kept->isActiveInHierarchy());
    EXPECT_FALSE(lost);
    // The slowed clock belonged to the old scene; the new one starts at normal speed.
    EXPECT_EQ(stage.world.time.scale, 1);
}

/// Counts the living.
struct Mortal : Component {
    explicit Mortal(int& living) : count(living) { ++count; }
    // A copy would not be counted when made but would be when destroyed, so copying is ruled out.
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    ~Mortal() override { --count; }
    int& count;
};

TEST(World, WhatASceneLeavesIsGoneForTheGameAtOnceAndFromTheMemoryOverTheFramesAfter) {
    Stage stage;
    stage.world.scenes().add({"next", [](Object&) {}});
    int living = 0;
    // More than a frame takes apart.
    for (int i = 0; i < 300; ++i)
        stage.make([&](Object& o) { o.add<Mortal>(living), o.addChild("part").add<Mortal>(living); });
    // The handles are taken before the load, one to a component and one to a child object, since
    // both kinds must go empty.
    const Ref<Mortal> mortal = &stage.world.find<Mortal>();
    const Ref<Object> part = &mortal->object().child(0);

    stage.world.scenes().load("next");
    stage.frames(1);
    EXPECT_FALSE(mortal);
    EXPECT_FALSE(part);
    EXPECT_EQ(stage.world.tryFind<Mortal>(), nullptr);
    // The 600 components are no longer found after one frame, but some have yet to be destroyed,
    // which spreads the cost over later frames.
    EXPECT_GT(living, 0);
    stage.frames(10);
    EXPECT_EQ(living, 0);
}

TEST(World, ASceneLoadedInTheBackgroundIsBuiltInAFrameOfItsOwnAndItsShowingOnlySwitchesItOn) {
    Stage stage;
    Diary diary;
    int builds = 0, living = 0;
    Scenes& scenes = stage.world.scenes();
    // Both scenes name a file to load, so they pass through background loading before they are
    // built.
    const auto needs = [](World&) { return std::vector<std::string>{"animation/cast"}; };
    scenes.add({"next",
                [&](Object& root) {
                    ++builds;
                    root.addChild("probe").add<Probe>(diary, "next ");
                    // What the build creates belongs to the scene that it builds, not to the one shown.
                    stage.world.create({"made", [&](Object& o) { o.add<Mortal>(living); }});
                },
                needs});
    scenes.add({"other", [&](Object& root) { root.addChild("mortal").add<Mortal>(living); }, needs});
    const Ref<Object> shown = stage.make([&](Object& o) { o.add<Probe>(diary, "shown "); });
    const auto heard = [&](const std::string& what) { return std::count(diary.begin(), diary.end(), what); };

    scenes.loadInBackground("next", false);
    stage.wait(2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(living, 1);
    // The scene is built but switched off, so its probe has not been created and look-ups still
    // find the one shown.
    EXPECT_EQ(heard("next create"), 0);
    EXPECT_EQ(&stage.world.find<Probe>().object(), shown.get());
    EXPECT_EQ(stage.world.tryFind<Mortal>(), nullptr);

    scenes.allowActivation();
    stage.frames(1);
    EXPECT_EQ(scenes.current(), "next");
    // Showing the scene must not build it again.
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(heard("next create"), 1);
    EXPECT_EQ(heard("next start"), 1);
    // Both hang from the root of the new scene, although one was added to that root and the other
    // was made through the world.
    EXPECT_EQ(stage.world.find<Mortal>().object().parent(), stage.world.find<Probe>().object().parent());

    // A load that replaces a held one throws away what that one built.
    scenes.loadInBackground("other", false);
    stage.wait(2);
    // One belongs to the scene shown and one to the scene that is built and held.
    EXPECT_EQ(living, 2);
    scenes.load("next");
    stage.frames(10);
    EXPECT_EQ(scenes.current(), "next");
    EXPECT_EQ(builds, 2);
    // Both of those are gone, and the one left comes from the second build of the scene.
    EXPECT_EQ(living, 1);

    // One that may show at once is built in the frame before it shows.
    scenes.loadInBackground("next", true);
    while (builds == 2) stage.frames(1);
    // The loop ends with the frame that builds the scene for the third time. Its probe is created
    // one frame later, when the scene is switched on.
    EXPECT_EQ(heard("next create"), 2);
    stage.frames(1);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(heard("next create"), 3);
}

TEST(World, ASceneWaitsForTheFilesThatItNeedsAndForAllThatCameBeforeThem) {
    Assets assets(assetsBesideProgram());
    const TemporaryFolder folder;
    World world({.assets = &assets, .dataFolder = folder.path()});
    // The logo's sheet, an animation and its pictures, and a sound that the scene reads unlisted in between.
    assets.expect(1, {"art/logo/logo.png", "audio/swoosh.ogg"});
    // A later delivery than the one before, so a scene that needs this file also waits for the
    // sound, which it does not list.
    assets.expect(2, {"animation/startup.toml"});
    bool built = false;
    Scenes& scenes = world.scenes();
    scenes.add({"next", [&](Object&) { built = true; },
                [](World&) {
                    return std::vector<std::string>{"art/logo", "animation/startup"};
                }});
    EXPECT_TRUE(assets.has("audio/swoosh.ogg"));
    // A file on its way already exists for has and list, but reading it is an error until it
    // arrives.
    EXPECT_THROW(assets.read("audio/swoosh.ogg"), Error);
    EXPECT_THAT(assets.list("animation/startup"), ElementsAre("animation/startup.toml"));

    scenes.loadInBackground("next", true);
    // Runs a second of frames to show that the scene is neither built nor held as ready, and then
    // delivers the file.
    const auto arriveAfterASecond = [&](const std::string& path) {
        for (int frame = 0; frame < 60; ++frame) world.runFrame(1.0F / 60);
        EXPECT_FALSE(built) << path;
        EXPECT_LT(scenes.progress(), 0.9F) << path;
        assets.arrive(path);
    };
    // The files arrive out of order, with the unlisted sound last, so everything that the scene
    // names is there while it is still waiting.
    for (const char* path : {"animation/startup.toml", "art/logo/logo.png", "audio/swoosh.ogg"})
        arriveAfterASecond(path);
    world.runFrame(1.0F / 60);
    EXPECT_TRUE(built);
    // A file may arrive only once.
    EXPECT_THROW(assets.arrive("audio/swoosh.ogg"), Error);
}

TEST(World, AnAssetsListHoldsAsFilesArriveAndTakesInThoseExpectedAnew) {
    const TemporaryFolder folder;
    Assets assets(folder.path());
    std::filesystem::create_directory(folder.path() + "/audio");
    ASSERT_FALSE(replaceFile(folder.path() + "/audio/a.ogg", ""));
    // Listing the folder before anything is expected makes sure that a list already given out is
    // not simply repeated later.
    EXPECT_THAT(assets.list("audio"), ElementsAre("audio/a.ogg"));
    assets.expect(1, {"audio/b.ogg"});
    EXPECT_THAT(assets.list("audio"), ElementsAre("audio/a.ogg", "audio/b.ogg"));
    ASSERT_FALSE(replaceFile(folder.path() + "/audio/b.ogg", ""));
    assets.arrive("audio/b.ogg");
    // Having arrived, the file is both on the disk and among those expected, and must still be
    // listed once.
    EXPECT_THAT(assets.list("audio"), ElementsAre("audio/a.ogg", "audio/b.ogg"));
}

TEST(World, ABackgroundLoadDoesTheWorkOfTheBuildAheadOneAFrameAfterItsFiles) {
    Stage stage;
    std::vector<std::string> diary;
    // The name is copied into the work, which runs frames after this call has ended.
    const auto note = [&](std::string what) { return [&diary, what](World&) { diary.push_back(what); }; };
    Scenes& scenes = stage.world.scenes();
    scenes.add({"next", [&](Object&) { diary.emplace_back("built"); },
                [](World&) { return std::vector<std::string>{"animation/cast"}; },
                [&](World&) {
                    std::vector<Scene::Work> works;
                    for (int i = 0; i < 10; ++i) works.emplace_back(note(std::to_string(i)));
                    return works;
                }});
    scenes.loadInBackground("next", true);
    float progress = 0;
    // The limit of 60 frames keeps the test from running for ever if the scene is not shown.
    for (int frame = 0; frame < 60 && scenes.current() != "next"; ++frame) {
        const std::size_t before = diary.size();
        stage.frames(1);
        // Works and the build share one limit: a frame adds at most one entry to the diary, so the
        // build does not share a frame with the last work.
        EXPECT_LE(diary.size() - before, 1) << frame;
        // The frame that builds it ahead of its showing loads nothing more.
        if (scenes.current() != "next" && (diary.empty() || diary.back() != "built")) {
            EXPECT_GT(scenes.progress(), progress) << frame;
        }
        progress = scenes.progress();
    }
    EXPECT_THAT(diary, ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "built"));
}

TEST(World, AFrameOfLoadingReadsNoFileThatWouldTakeItOverItsShareUnlessItIsItsFirst) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() + "/text");
    // A frame's share is 32 KB.
    for (const auto& [name, kilobytes] : {std::pair{"a", 20}, {"b", 40}, {"c", 4}, {"d", 4}}) {
        ASSERT_FALSE(replaceFile(folder.path() + "/text/" + name + ".txt", std::string(kilobytes * 1024, ' ')));
    }
    Assets assets(folder.path());
    World world({.assets = &assets, .dataFolder = folder.path()});
    Scenes& scenes = world.scenes();
    scenes.add({"next", [](Object&) {}, [](World&) { return std::vector<std::string>{"text"}; }});
    scenes.loadInBackground("next", false);
    // Progress counts files and not bytes. One of four gives a quarter of 0.9, which is 0.225 and
    // is reported as 0.22; two give 0.45. All four give 0.9, where the scene is held because it
    // may not show yet.
    std::vector<float> progress;
    for (int frame = 0; frame < 4; ++frame) {
        world.runFrame(1.0F / 60);
        progress.push_back(scenes.progress());
    }
    // a alone, for b would take the frame over; b alone, though it is over the share by itself; then c and d.
    EXPECT_THAT(progress, ElementsAre(0.22F, 0.45F, 0.9F, 0.9F));
}

TEST(World, ASceneThatNeedsWhatDoesNotExistIsAnError) {
    Stage stage;
    stage.world.scenes().add({"next", [](Object&) {}, [](World&) { return std::vector<std::string>{"art/gone"}; }});
    stage.world.scenes().loadInBackground("next", true);
    // Asking for the load raises no error; the first frame does, instead of waiting for a file
    // that nobody has announced.
    EXPECT_THROW(stage.frames(1), Error);
}

TEST(World, APathIsWalkedAtAnEvenPaceAndLoops) {
    Stage stage;
    // The sides are 8 and 2 long, so a walk that gave each side the same time would go four times
    // as fast along the long ones.
    const std::vector<Vec3> square{{0, 0, 0}, {8, 0, 0}, {8, 0, 2}, {0, 0, 2}};
    const auto& path = stage.make([&](Object& o) { o.add<Path>(square); }, {100, 0, 0}).get<Path>();
    // At its full length the path is back at its first point, moved by the position of its object.
    EXPECT_LT(magnitude(path.pointAtDistance(path.length()) - Vec3{100, 0, 0}), 0.001F);
    // Covers a distance of 30 where the four sides add up to 20, so the walk passes the point
    // where the path closes.
    for (int i = 0; i < 300; ++i) {
        const float at = static_cast<float>(i) * 0.1F;
        EXPECT_NEAR(magnitude(path.pointAtDistance(at + 0.1F) - path.pointAtDistance(at)), 0.1F, 0.005F);
    }
}

}  // namespace
}  // namespace trunvale
