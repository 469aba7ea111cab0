/*
 * Records a whole race driven by the autopilot, frame by frame, then judges the recording. One
 * test replays the touches alone in a second session and expects the same path, which depends on
 * two sessions begun alike giving the same race. The other counts the taps and looks for touches
 * after the finish.
 */
#include "driver/autopilot/Autopilot.h"

#include <gmock/gmock.h>

#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"

namespace trunvale {
namespace {

/// Where the player was after a frame, and the fingers that were down in it.
struct Frame {
    Vec3 player;
    std::vector<Input::Touch> touches;

    const Input::Touch* touchOf(int finger) const {
        const auto found = std::find_if(touches.begin(), touches.end(), [&](auto& t) { return t.finger == finger; });
        return found == touches.end() ? nullptr : &*found;
    }
};

Frame runFrame(Session& session) {
    session.frame();
    return {session.world().find<ProtagonistaController>().object().position(), session.world().input().touches()};
}

/// A finger that jumps from one button to another has been lifted in between.
bool pressesAButton(const Input::Touch& touch, const Frame& before) {
    const Input::Touch* earlier = before.touchOf(touch.finger);
    return !earlier || (touch.control && touch.control != earlier->control);
}

/// This level has the guide, a weapon, rivals to hide from and the sprint.
class AutopilotRace : public testing::Test {
protected:
    static void begin(Session& session) { session.race(24, 1); }

    void SetUp() override {
        begin(piloted);
        engageAutopilot(piloted);
        while (piloted.world().find<PartidaManager>().isRacing()) {
            frames.push_back(runFrame(piloted));
            // Stops a race that never finishes: 24000 frames are 400 seconds at 60 a second.
            ASSERT_LT(frames.size(), 60 * 400);
        }
    }

    Session piloted;
    // Starts with an empty frame, so that `frames[i - 1]` exists for the first real one.
    std::vector<Frame> frames{{}};
};

TEST_F(AutopilotRace, IsRepeatedByItsTouchesAlone) {
    Session copy;
    begin(copy);
    Input& input = copy.world().input();
    for (std::size_t i = 1; i < frames.size(); ++i) {
        for (const Input::Touch& touch : frames[i - 1].touches) {
            const Input::Touch* next = frames[i].touchOf(touch.finger);
            // Lifts come before touches: a finger that is gone or has changed buttons must let go
            // before it is put down anew, while one that merely slid stays down.
            if (!next || pressesAButton(*next, frames[i - 1])) input.lift(touch.finger);
        }
        for (const Input::Touch& touch : frames[i].touches) input.touch(touch.finger, touch.position);
        ASSERT_EQ(runFrame(copy).player, frames[i].player) << "frame " << i;
    }
    EXPECT_EQ(copy.world().find<PartidaManager>().position(), piloted.world().find<PartidaManager>().position());
}

TEST_F(AutopilotRace, HasAtMostEightTapsASecondAndNoneAfterTheFinish) {
    std::vector<std::size_t> taps;
    for (std::size_t i = 2; i < frames.size(); ++i) {
        for (const Input::Touch& touch : frames[i].touches) {
            if (pressesAButton(touch, frames[i - 1])) taps.push_back(i);
        }
    }
    ASSERT_GT(taps.size(), 30);
    // A tap and the eighth before it make nine, so fewer than 60 frames between them would mean
    // nine taps within a second.
    for (std::size_t i = 8; i < taps.size(); ++i) EXPECT_GE(taps[i] - taps[i - 8], 60) << "frame " << taps[i];
    for (int i = 0; i < 600; ++i) ASSERT_THAT(runFrame(piloted).touches, testing::IsEmpty());
}

}  // namespace
}  // namespace trunvale
