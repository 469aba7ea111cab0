/*
 * Plays fingers on a screen and checks what buttons, a slider and a label make of them. Buttons
 * write their events to a diary; a helper moves the fingers, runs one frame so that the input is
 * handled, and hands over what was written while emptying the diary for the next step. Touch
 * positions are in pixels from the bottom left, on a screen of 1920 by 1080 unless a test changes
 * it.
 */
#include <gmock/gmock.h>

#include "scenes/kit/Widgets.h"
#include "support/Probe.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

using testing::ElementsAre;

// The order of the members matters: input and canvas are taken from the stage, so it has to be
// built before them. The diary is destroyed after the stage, so a button's callback can still
// write to it while the stage is taken down.
struct Interface : testing::Test {
    Diary diary;
    Stage stage;
    Input& input = stage.world.input();
    Object& canvas = addCanvas(stage.make([](Object&) {}));

    Interface() { stage.world.screenSize = {1920, 1080}; }

    Button& button(const std::string& name, const Spot& spot) {
        auto& added = addBox(canvas, name, spot).add<Button>();
        added.action = name;
        added.onPress = [this, name] { diary.push_back(name + " down"); };
        added.onRelease = [this, name] { diary.push_back(name + " up"); };
        added.onClick = [this, name] { diary.push_back(name + " click"); };
        return added;
    }
    Diary after(const std::function<void()>& fingers) {
        fingers();
        stage.frames(1);
        return std::exchange(diary, {});
    }
};

// A spot gives the centre and the size, so this one covers 0 to 200 both ways and (50, 50) hits
// it. The next covers 860 to 1060 by 440 to 640, around (960, 540).
constexpr Spot corner{{100, 100}, {200, 200}, anchor::bottomLeft};
constexpr Spot middle{{0, 0}, {200, 200}};

TEST_F(Interface, AButtonBelongsToTheFingerThatPressedIt) {
    button("a", corner);
    button("b", middle);
    // Finger 3 lands on a button that finger 1 already holds, so it causes no second press.
    EXPECT_THAT(after([&] {
                    input.touch(1, {50, 50}), input.touch(2, {960, 540}), input.touch(3, {60, 60});
                }),
                ElementsAre("a down", "b down"));
    // Finger 1 slides from a onto b without letting go of a or pressing b. Finger 9 was not down,
    // and lifting it changes nothing.
    EXPECT_THAT(after([&] { input.lift(3), input.touch(1, {960, 540}), input.lift(9); }), ElementsAre());
    EXPECT_EQ(input.touches().size(), 2U);
    // Finger 1 lifts over b, away from the button it pressed, so a gets no click. Finger 2 lifts
    // where it pressed.
    EXPECT_THAT(after([&] { input.lift(1), input.lift(2); }), ElementsAre("a up", "b up", "b click"));
}

TEST_F(Interface, AHeldButtonIsReleasedWithoutAClickWhenCancelledHiddenOrCovered) {
    Object& a = button("a", corner).object();
    // Lifting first makes the touch a new press even if the finger is still down from the step
    // before. The events of the press are thrown away.
    const auto press = [&] { after([&] { input.lift(1), input.touch(1, {50, 50}); }); };
    press();
    EXPECT_THAT(after([&] { input.cancel(1); }), ElementsAre("a up"));
    press();
    EXPECT_THAT(after([&] { input.cancelAll(); }), ElementsAre("a up"));
    press();
    a.setActive(false);
    // Switching off releases the button at once, so the diary is read without running a frame.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a up"));
    a.setActive(true);
    EXPECT_THAT(after([&] { input.lift(1); }), ElementsAre());
    press();
    addVeil(canvas, "veil");
    // The veil ends the hold before the lift can count as a click, and the new touch does not
    // reach the button beneath.
    EXPECT_THAT(after([&] { input.lift(1), input.touch(2, {50, 50}); }), ElementsAre("a up"));
}

TEST_F(Interface, AnchorsFollowTheScreensShapeAndAClipHidesFromTouches) {
    button("a", {{-100, -50}, {200, 100}, anchor::topRight});
    Object& window = addBox(canvas, "window", middle);
    window.layout.clips = true;
    // This button spans 250 to 350 from the window's centre while the window ends at 100, so
    // clipping leaves none of it to touch.
    addBox(window, "outside", {{300, 0}, {100, 100}}).add<Button>().action = "outside";
    for (const auto& [screen, area] :
         {std::pair{Vec2{1200, 540}, Rect{{1100, 490}, {1200, 540}}}, {Vec2{960, 720}, Rect{{860, 670}, {960, 720}}}}) {
        // Both screens show the canvas at half size: 540 of 1080 decides for the first, 960 of
        // 1920 for the second. The button of 200 by 100 becomes 100 by 50, tight in the top right
        // corner.
        stage.world.screenSize = screen;
        const auto reachable = reachableControls(stage.world);
        ASSERT_EQ(reachable.size(), 1U);
        EXPECT_EQ(reachable[0].area, area);
    }
}

TEST_F(Interface, ASliderFollowsItsFingerBeyondItsEnds) {
    Slider& slider = addSlider(canvas, "slider", {{0, 0}, {600, 100}});
    after([&] { input.touch(1, {960, 540}); });
    EXPECT_FLOAT_EQ(slider.value(), 0.5F);
    // The track spans 660 to 1260 by 490 to 590. The finger has left it both ways, still holds it,
    // and the value stops at 1.
    after([&] { input.touch(1, {1900, 20}); });
    EXPECT_EQ(slider.value(), 1);
}

TEST_F(Interface, ALabelWrapsThenShrinksThenOverflows) {
    const Label& label = addLabel(canvas, "label", speech(60), middle, "Què <color=red>tomàquet</color> més <gran>!");
    EXPECT_EQ(label.plainText(), "Què tomàquet més <gran>!");
    // Characters are counted, not bytes: the three accented letters take two bytes each in UTF-8.
    // The colour tags are dropped, while the unknown tag stays as text.
    EXPECT_EQ(label.characterCount(), 24);
    EXPECT_EQ(label.sizeIn({900, 70}), 60);
    // Twice the height leaves room for a second line at full size; with the height of one line, as
    // below, the text has to shrink.
    EXPECT_EQ(label.sizeIn({420, 140}), 60);
    EXPECT_LT(label.sizeIn({420, 70}), 60);
    EXPECT_FALSE(label.overflows({420, 70}));
    EXPECT_TRUE(label.overflows({90, 900})) << "a word is never broken";
    EXPECT_EQ(label.sizeIn({200, 30}), 28);
}

}  // namespace
}  // namespace trunvale
