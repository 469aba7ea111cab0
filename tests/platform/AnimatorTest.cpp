/*
 * Runs small animations written as TOML text on a Stage and checks what the Animator makes of them
 * over time. The fixture builds one puppet from the jumper text; its tests set triggers, bools and
 * ints, let frames pass, then read the clip being played, the parts' poses or the events heard. An
 * event must have a listener or be ignored on purpose before frames run, or the frame throws. The
 * later tests read texts of their own, for swaying parts and for mistakes in a file.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

constexpr std::string_view jumper = R"(
parts = [{ name = "arm", at = [10, 20] }, { name = "hit", active = false }]
triggers = ["jump"]
bools = ["tired"]
ints = ["gear"]

[[layers]]
start = "run"
transitions = [
  { from = "*", to = "jump", when = "jump", blend = 0 },
  { from = "jump", to = "run" },
  { from = "run", to = "rest", when = "tired && gear != 2", blend = 0.2 },
]

[clips.run]
length = 0.5
loop = true
events = [[0, "Step"], [0.25, "Step"]]
arm.x = 100

[clips.jump]
length = 1
events = [[1, "Land", 7]]
arm.y = "0:0 1:-60:lin"
hit.active = "0.5:1 0.9:0"

[clips.rest]
length = 1
)";

Animation read(std::string_view toml) {
    return Animation::read(threadAssets(), "test", Data::parse(toml, "test.toml"));
}

struct Animators : testing::Test {
    // Members are made in this order, and each needs the ones above it: the puppet is built on the
    // stage from the animation, and the animator is taken from the puppet.
    Animation animation = read(jumper);
    Stage stage;
    Object& figure = stage.make([&](Object& o) { addPuppet(o, animation); });
    Animator& animator = figure.get<Animator>();

    Vec2 offset() {
        animator.settle();
        return figure.child("arm").pose.offset;
    }
};

TEST_F(Animators, PlayAClipThroughItsSwitchesAndEventsWithoutMovingAnythingForTheRules) {
    std::vector<int> landings;
    animator.on("Land", [&](int n) { landings.push_back(n); }).ignoreOtherEvents();
    animator.setTrigger("jump");
    stage.frames(36);
    // 36 frames at 60 a second are 0.6 s, so the line from 0 to -60 stands at -36. The file counts
    // y downwards and the pose upwards, hence 36.
    EXPECT_NEAR(offset().y, 36, 0.01F);
    // The clip moves only the pose: position() still gives the place from the file, (10, 20) with
    // y turned over.
    EXPECT_EQ(figure.child("arm").position(), (Vec3{10, -20, 0}));
    EXPECT_TRUE(figure.child("hit").isActive());
    stage.frames(5, 0.1F);
    EXPECT_FALSE(figure.child("hit").isActive());
    stage.wait(2);
    EXPECT_THAT(landings, testing::ElementsAre(7));
    EXPECT_EQ(animator.playing(), "run");
}

TEST_F(Animators, FireALoopsEventsOnceARoundAndStandStillWithTheClock) {
    int steps = 0;
    animator.on("Step", [&] { ++steps; });
    stage.wait(4.9F);
    // Rounds begin at 0, 0.5 and so on up to 4.5 s: ten rounds with two events each. The next step
    // would fall at 5 s.
    EXPECT_EQ(steps, 20);
    stage.world.time.scale = 0;
    stage.wait(2);
    EXPECT_EQ(steps, 20);
}

TEST_F(Animators, BlendOnceEveryConditionHoldsAndRewindWhenSwitchedOff) {
    animator.ignoreOtherEvents();
    animator.setBool("tired", true);
    animator.setInteger("gear", 2);
    stage.wait(1);
    // Being tired is not enough while the gear is 2, so the run goes on with the arm at 100.
    EXPECT_EQ(offset().x, 100);
    animator.setInteger("gear", 1);
    stage.frames(6);
    // Six frames are 0.1 s, half of the 0.2 s blend, and rest leaves the arm at 0: halfway from
    // 100 is 50.
    EXPECT_NEAR(offset().x, 50, 0.1F);
    figure.setActive(false);
    figure.setActive(true);
    stage.wait(1);
    // The switches are rewound too: still tired and in gear 1, the figure would have gone to rest
    // within this second.
    EXPECT_EQ(animator.playing(), "run");
}

TEST_F(Animators, KeepATriggerWhileFrozen) {
    animator.ignoreOtherEvents().setEnabled(false);
    animator.setTrigger("jump");
    stage.wait(3);
    animator.setEnabled(true);
    stage.frames(1);
    EXPECT_EQ(animator.playing(), "jump");
}

TEST_F(Animators, RefuseNamesThatDoNotExistAndEventsThatNobodyHears) {
    // The name exists, but as a bool, which cannot be set as a trigger.
    EXPECT_THROW(animator.setTrigger("tired"), Error);
    EXPECT_THROW(animator.play("fly"), Error);
    EXPECT_THROW(animator.on("Explode", [] {}), Error);
    // The run's first Step comes at time 0, and here nobody listens or has asked to ignore it.
    EXPECT_THROW(stage.frames(1), Error);
}

TEST(Sway, AStreamingPartLagsWithSpeedAndSwingsBackPastRestWhenItsFigureStops) {
    const Animation animation = read(R"(parts = [{ name = "head" }, { name = "hair", parent = "head", sway = 12 }])");
    Stage stage;
    Object& figure = stage.make([&](Object& o) { addPuppet(o, animation); });
    const auto angle = [&] {
        figure.get<Animator>().settle();
        return -figure.child("head").child("hair").pose.rotation;  // clockwise, as the file has it
    };
    const auto runFor = [&](float seconds, float speed) {
        std::vector<float> angles;
        // Moves the figure by a sixtieth of its speed before each frame and notes the hair's angle
        // after it.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            figure.setLocalPosition(figure.localPosition() + Vec3{speed / 60, 0, 0});
            stage.frames(1);
            angles.push_back(angle());
        }
        return angles;
    };

    for (const float a : runFor(1, 0)) EXPECT_EQ(a, 0) << "standing still";
    const std::vector<float> running = runFor(2, 10);
    EXPECT_LT(running.front(), 2) << "it lags";
    EXPECT_NEAR(running.back(), 12, 12 * 0.2F);
    const std::vector<float> stopping = runFor(2, 0);
    // A negative angle is on the far side of rest, so the hair swings through instead of just
    // easing back.
    EXPECT_LT(*std::min_element(stopping.begin(), stopping.end()), -0.5F) << "it overshoots";
    EXPECT_NEAR(stopping.back(), 0, 0.1F);
}

TEST(AnimationFiles, AMistakeIsReportedWithItsLine) {
    for (const std::string_view secondLine : {
             "parts = [{ name = 'a', picture = 'ui/kit/nothing' }]",
             "parts = [{ name = 'a', parent = 'b' }]",
             "parts = [{ name = 'a', rotation = 3 }]",
             "clips.a = { length = 1, b.spin = 3 }",
             "clips.a = { length = 1, b.x = '1:0 0:1' }",
             "clips.a = { length = 1, events = [[2, 'Late']] }",
             "layers = [{ start = 'nothing' }]",
             "parts = [{]",
         }) {
        EXPECT_THAT([&] { read("\n" + std::string(secondLine)); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("test.toml:2: ")))
            << secondLine;
    }
}

}  // namespace
}  // namespace trunvale
