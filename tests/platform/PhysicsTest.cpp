/*
 * Checks three things that physics promises: which contacts are reported and in what order, how
 * evenly bodies are drawn, and where rays land. The contact tests place tagged volumes along the x
 * axis, and a probe on one of them writes what it is told to a diary. Each step clears the diary,
 * runs one physics step and leaves only the lines about contacts.
 */
#include <gmock/gmock.h>

#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Volume.h"
#include "platform/render/Camera.h"
#include "support/Probe.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Box unit{Vec3{-0.5F}, Vec3{0.5F}};

// Being a Stage itself, the fixture lets its tests call make and frames directly.
struct Contacts : testing::Test, Stage {
    Diary diary;

    Object& volume(std::string_view tag, float x, Box extent = unit) {
        return make([=](Object& o) { o.setTag(tag), o.add<Volume>(extent); }, {x, 0, 0});
    }
    Diary step() {
        diary.clear();
        // The frame is as long as one step, so each contact is reported for one step and not for
        // several.
        frames(1, Time::normalStep);
        // The probe also notes events such as its own start and step, as single words. Contact
        // lines hold a space before the other volume's tag, which is how they are told apart.
        std::erase_if(diary, [](const std::string& line) { return line.find(' ') == std::string::npos; });
        return diary;
    }
};

TEST_F(Contacts, ComeInAFixedOrderAndASwitchedOffVolumeNeverLeaves) {
    Object &a = volume("A", 0), &b = volume("B", 0), &c = volume("C", 50), &ear = volume("", 0);
    volume("Unheard", 0);
    // Only these tags are reported. The volume tagged Unheard overlaps as well but is not on the
    // list.
    ear.get<Volume>().reportTo(ear.add<Probe>(diary, ""), {"A", "B", "C"});
    EXPECT_THAT(step(), ElementsAre("enter A", "enter B", "stay A", "stay B"));
    a.setPosition({9, 0, 0});
    c.setPosition({0, 0, 0});
    // Entries come first, then stays, then leavings. C is told both to enter and to stay in its
    // first step.
    EXPECT_THAT(step(), ElementsAre("enter C", "stay B", "stay C", "leave A"));
    b.setActive(false);
    c.remove();
    // B was switched off and C removed while they touched the ear, yet neither is reported as
    // leaving.
    EXPECT_THAT(step(), IsEmpty());
    b.setActive(true);
    // The contact was forgotten while B was off, so it begins anew with an entry.
    EXPECT_THAT(step(), ElementsAre("enter B", "stay B"));
}

TEST_F(Contacts, EndAtOnceForAVolumeThatAnEarlierContactSwitchedOff) {
    volume("A", 0);
    Object &b = volume("B", 0), &ear = volume("", 0);
    auto& probe = ear.add<Probe>(diary, "");
    ear.get<Volume>().reportTo(probe);
    // Switches B off in the middle of the reports, on A's entry, and keeps it off afterwards. B
    // overlapped when the step began, but neither its entry nor its stay may follow.
    probe.then = [&](const std::string& what) { b.setActive(b.isActive() && what != "enter A"); };
    EXPECT_THAT(step(), ElementsAre("enter A", "stay A"));
}

TEST_F(Contacts, FollowAMirroredParent) {
    volume("Behind", -5);
    Object& runner = make([&](Object& o) {
        // The feeler reaches from 2 to 8 and the volume behind spans -5.5 to -4.5. Mirrored, the
        // feeler reaches from -8 to -2 and meets it.
        o.addChild("feeler").add<Volume>(Box{{2, 0, -1}, {8, 1, 1}}).reportTo(o.add<Probe>(diary, ""));
    });
    EXPECT_THAT(step(), IsEmpty());
    runner.setLocalScale({-1, 1, 1});
    EXPECT_THAT(step(), ElementsAre("enter Behind", "stay Behind"));
}

TEST_F(Contacts, AreExactlyTheOverlapsWhateverMovesOrSwitches) {
    static constexpr std::string_view tags[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    // A fixed seed makes a failing round fail again.
    Random random(7);
    std::vector<Object*> all;
    for (const std::string_view tag : tags) {
        Object& o = *all.emplace_back(&volume(tag, 0, {Vec3{0}, {random.between(1, 20), 1, 1}}));
        o.get<Volume>().reportTo(o.add<Probe>(diary, std::string(tag)));
    }
    for (int round = 0; round < 400; ++round) {
        for (int i = 0; i < 3; ++i) {
            // The same volume may be picked twice in a round. About one choice in five leaves it
            // switched off.
            Object& o = *all[random.below(0, std::size(tags))];
            o.setPosition({random.between(-90, -30), 0, 0});  // partly beyond the broad phase's first strip
            o.setActive(random.below(0, 5) > 0);
        }
        // The expected contacts come from testing every ordered pair, since each volume reports
        // for itself. Multisets ignore the order but still catch a contact that is reported twice.
        std::multiset<std::string> expected, heard;
        for (const Object* x : all) {
            for (const Object* y : all) {
                const bool meet = x != y && x->get<Volume>().bounds().overlaps(y->get<Volume>().bounds());
                if (meet && x->isActive() && y->isActive())
                    expected.insert(std::string(x->tag()) + "stay " + y->tag().data());
            }
        }
        for (const std::string& line : step()) {
            // Tags and prefixes are one letter long, so the word starts at the second character.
            // Entries and leavings are left out of the comparison.
            if (line.substr(1, 4) == "stay") heard.insert(line);
        }
        ASSERT_EQ(heard, expected) << "round " << round;
    }
}

TEST(Bodies, AreDrawnMovingEvenlyAtAnyFrameRate) {
    struct Runner : Component {
        void onStep(float dt) override { object().get<Body>().moveTo(object().position() + Vec3{10 * dt, 0, 0}); }
    };
    for (const float rate : {60.0F, 120.0F, 144.0F}) {
        Stage stage;
        const Object& runner = stage.make([](Object& o) { o.add<Body>(), o.add<Runner>(); });
        // The first frames are left out, so that drawing has settled before it is measured.
        stage.frames(5, 1 / rate);
        for (int frame = 0; frame < 100; ++frame) {
            const float before = runner.drawnPosition().x;
            stage.frames(1, 1 / rate);
            // Steps and frames do not keep the same time, so the raw position would stand still in
            // some frames and jump in others. At 120 frames a second each must show a move of 10 /
            // 120, about 0.083.
            ASSERT_NEAR(runner.drawnPosition().x - before, 10 / rate, 0.001F) << rate;
        }
    }
}

TEST(Rays, FromTheCameraHitWhatItShowsThereOnTheirOwnLayer) {
    Stage stage;
    stage.make([](Object& o) { o.add<RayTarget>(Box{{-50, -1, -50}, {50, 0, 50}}, 1U); });
    auto& camera = stage.make(
                            [](Object& o) {
                                o.setLocalRotation({45, 0, 0}), o.add<Camera>();
                            },
                            {3, 8, -8})
                       .get<Camera>();
    // A viewport narrower than the screen makes both conversions account for its offset and width.
    camera.viewport = {{0.1F, 0}, {0.9F, 1}};
    // The target's top face is at a height of 0, so this spot lies on it and the ray should end
    // there.
    const Vec3 spot{6, 0, -2};
    const Ray ray = camera.rayThrough(camera.screenPointOf(spot));
    EXPECT_LT(magnitude(stage.world.physics().castRay(ray, 1).value() - spot), 0.001F);
    // The target is on layer 1, and a mask of 2 shares no bit with it.
    EXPECT_FALSE(stage.world.physics().castRay(ray, 2));
    EXPECT_FALSE(stage.world.physics().castRay({{0, 5, 0}, {0, 1, 0}}, 1));
}

}  // namespace
}  // namespace trunvale
