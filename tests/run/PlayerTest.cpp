/*
 * Tests how the player runs, steers, turns, hides, is hurt and uses weapons, by touching the
 * screen and putting things in the way. Touch positions are fractions of the screen, and the half
 * that steers changes with the running direction. The fixture starts an empty race that is already
 * under way, so speeds build up from the first wait. Speeds are compared within a slack, while
 * positions at a limit are compared almost exactly.
 */
#include <gmock/gmock.h>

#include "level/NivellManager.h"
#include "platform/render/Camera.h"
#include "support/Race.h"

namespace trunvale {
namespace {

// Two separate fingers, so that one touch can be held while the other moves or lifts.
constexpr int thumb = 0, otherThumb = 1;
/// One step's acceleration, by which a speed hunts round its target.
constexpr float speedSlack = 0.21F;

class Player : public testing::Test, public Race {
public:
    Player() { startEmpty(); }

    float speed() { return player().DemanarVelocitat(); }
    // Meets the turn that fits the current direction and removes it at once, so that it cannot act
    // again. It then waits for control to return and checks that the direction has flipped. A
    // failed ASSERT leaves this function but not the test that called it.
    void turn() {
        const float before = player().DemanarDireccioProtagonista();
        meet(before > 0 ? tags::canviSentitDretaAEsq : tags::canviSentitEsqADreta).remove();
        ASSERT_TRUE(waitUntil([&] { return player().DemanarSiEsControlable(); }, 2));
        ASSERT_EQ(player().DemanarDireccioProtagonista(), -before);
    }
    // The box has to be met first, as it supplies the weapon that the attack button uses up.
    void use(tags::Tag box) {
        meet(box);
        tap("ApretarBotoAtac");
    }
};

TEST(Countdown, GivesControlAfterFourSecondsAndReleasesTheRivalsLater) {
    Race race;
    race.race(5, 3);
    // Just short of four seconds nothing has moved and no racers are counted. The next wait brings
    // the time to 4.1 s, when the player has control and is last, with the rivals still held at a
    // multiplier of 0. They are running by 6.1 s.
    race.wait(3.9F);
    EXPECT_EQ(race.playerAt().x, -10.5F);
    EXPECT_EQ(race.manager().racerCount(), 0);
    EXPECT_EQ(race.label("emoticono_text"), "YOU MADE ME ANGRY!!!");
    race.wait(0.2F);
    EXPECT_TRUE(race.player().DemanarSiEsControlable());
    EXPECT_EQ(race.manager().position(), race.manager().racerCount());
    EXPECT_EQ(race.manager().multiplicadorVelocitatEnemics, 0);
    race.wait(2);
    EXPECT_EQ(race.manager().multiplicadorVelocitatEnemics, 1);
    EXPECT_TRUE(race.made("emoticonoPrefab").empty());
}

// At five units a second per second, one second gives 5. Another 1.5 s would give 12.5, but the
// speed stops at 10. Turbo raises it to 14 within 0.8 s, and letting go for 0.4 s takes off 2,
// leaving 12.
TEST_F(Player, ReachesEachSpeedAtFiveUnitsASecond) {
    wait(1);
    EXPECT_NEAR(speed(), 5, speedSlack);
    wait(1.5F);
    EXPECT_NEAR(speed(), 10, speedSlack);

    hold(thumb, "ApretarBotoTurbo");
    wait(1);
    EXPECT_NEAR(speed(), 14, speedSlack);
    // Within the slack 14 may read as 13.8, so the second digit can be 3 or 4.
    EXPECT_THAT(*label("speedText"), testing::MatchesRegex("1[34]\\.[0-9]{2} mph"));
    lift(thumb);
    wait(0.4F);
    EXPECT_NEAR(speed(), 12, speedSlack);

    Object& wetFloor = meet(tags::fregat, 30);
    wait(1.3F);
    EXPECT_NEAR(speed(), 17, speedSlack);
    wetFloor.remove();
    // Falling from 17 back to 10 takes 1.4 s, so the speed has settled before the fruit cuts it to
    // 5.
    wait(2);
    meet(tags::fruitesPodrides);
    EXPECT_NEAR(speed(), 5, speedSlack);
}

TEST_F(Player, SteersWithTheHalfThatHasNoButtonsWithinTheAisle) {
    // This touch is on the half with the buttons and must not steer. It stays down for the rest of
    // the test.
    touch(thumb, {0.8F, 0.9F});
    wait(0.5F);
    EXPECT_NEAR(playerAt().z, 0, 0.02F);
    touch(otherThumb, {0.2F, 0.95F});
    wait(0.6F);
    EXPECT_FLOAT_EQ(playerAt().z, 2.8F);
    touch(otherThumb, {0.2F, 0.02F});
    wait(0.6F);
    EXPECT_FLOAT_EQ(playerAt().z, -2.86F);

    turn();
    wait(0.6F);
    // Neither finger has lifted, but the halves have swapped: the first touch, ignored until now,
    // steers, and the second no longer does. The next aisle's middle is at -8, so its limit is -8
    // + 2.8 = -5.2.
    EXPECT_FLOAT_EQ(playerAt().z, -8 + 2.8F);
}

TEST_F(Player, TurnsIntoTheNextAisleAndTheControlsChangeSides) {
    const float wall = world().find<NivellManager>().posicioEnXParetFinal;
    putPlayerAt({wall - 30, 0, 0});
    const Vec2 turboBefore = *placeOf("ApretarBotoTurbo");
    ASSERT_TRUE(waitUntil([&] { return manager().hud.senyalGir->isActive(); }, 5));
    ASSERT_TRUE(waitUntil([&] { return player().DemanarDireccioProtagonista() < 0; }, 5));
    const Vec3 stopped = playerAt();
    EXPECT_NEAR(stopped.x, wall - 5 + 7.3F, 0.5F);
    EXPECT_THAT(stopped.z, testing::AllOf(testing::Le(-8), testing::Gt(-8.5F)));
    wait(0.55F);
    // The player stands perfectly still for this part of the turn, so the positions must be equal.
    EXPECT_EQ(playerAt(), stopped);

    wait(1);
    // From rest, one second of acceleration would cover 2.5 units. Passing 5 shows that the speed
    // from before the turn was kept.
    EXPECT_LT(playerAt().x, stopped.x - 5);
    EXPECT_EQ(label("pasilloText"), "Aisle: 2 of 3");
    // The buttons are mirrored across the screen: one at 0.9 moves to 0.1.
    EXPECT_NEAR(placeOf("ApretarBotoTurbo")->x, 1 - turboBefore.x, 0.001F);
    EXPECT_LT(placeOf("ApretarBotoPause")->x, 0.1F);
    const Vec3 camera = world().findByTag(tags::mainCamera).position();
    // The camera looks 2.8 ahead in the running direction, so the sign is negative here and
    // positive in the first aisle.
    EXPECT_NEAR(camera.x, player().object().drawnPosition().x - 2.8F, 0.001F);
    EXPECT_FLOAT_EQ(camera.z, -16.26F);
}

TEST_F(Player, GetsControlBackOnlyWhenBothATurnAndAStunAreOver) {
    for (const float hitAfter : {0.1F, 0.9F}) {
        SCOPED_TRACE(hitAfter);
        // Starts over in the first aisle, so that -8 is again the line the turn must end on.
        startEmpty();
        wait(1);
        meet(tags::canviSentitDretaAEsq).remove();
        wait(hitAfter);
        player().HasEstatStunnejat();
        ASSERT_TRUE(waitUntil([&] { return player().DemanarSiEsControlable(); }, 2));
        EXPECT_FALSE(player().DemanarSiEstaStunnejat());
        // Control that came back before the turn was complete would let the player run on away
        // from the new aisle's line, so the line is watched for 30 frames.
        for (int i = 0; i < 30; ++i) {
            frame();
            ASSERT_NEAR(playerAt().z, -8, 0.5F);
        }
    }
}

TEST_F(Player, StaysInViewThroughATurnThatEndsWithoutAJolt) {
    const Camera& camera = world().find<Camera>();
    // Holding the steering at the edge of the aisle starts the turn from far off its middle, where
    // it is harder to keep in view.
    touch(thumb, {0.2F, 0.95F});
    wait(2);
    meet(tags::canviSentitDretaAEsq).remove();
    while (!player().DemanarSiEsControlable()) {
        EXPECT_TRUE(camera.viewportInPixels().contains(camera.screenPointOf(playerAt() + Vec3{0, 1, 0})));
        frame();
    }
    // The offset between camera and drawn player may change by less than 0.1 in the first frame
    // after control returns, whatever the distance run.
    const Vec3 before = camera.object().position() - player().object().drawnPosition();
    lift(thumb);
    frame();
    EXPECT_LT(magnitude(camera.object().position() - player().object().drawnPosition() - before), 0.1F);
}

TEST_F(Player, CannotFlickAcrossAGateIntoItsFarSide) {
    const Template& gate = world().find<NivellManager>().caixesDaltBaix_prefab;
    touch(thumb, {0.2F, 0.39F});
    world().create(gate, Vec3{15, 0, 0});
    ASSERT_TRUE(waitUntil([&] { return playerAt().x > 15; }, 5));
    // Inside the gate the finger jumps nearly the whole height of the screen. The player must stop
    // distSobre short of the pile at 1.5 instead of coming out beyond it.
    touch(thumb, {0.2F, 0.99F});
    wait(0.1F);
    EXPECT_NEAR(playerAt().z, 1.5F - ProtagonistaController::distSobre, 0.001F);
}

TEST_F(Player, BouncesOffThePropAheadAndSlidesAlongTheOneBeside) {
    const Template& boxes = world().find<NivellManager>().caixesX6_prefab;
    // The second pass runs back along the next aisle after turn(), so the prop's place, the lane
    // and the steering half all follow the direction.
    for (const float direction : {1.0F, -1.0F}) {
        SCOPED_TRACE(direction);
        const float lane = player().DemanarLiniaActualProtagonista();
        putPlayerAt({80, 0, lane});
        const Object& prop = world().create(boxes, Vec3{80 + 25 * direction, 0, lane - 0.5F});
        const float side = direction > 0 ? 0.2F : 0.8F;
        touch(thumb, {side, 0.55F});
        ASSERT_TRUE(waitUntil([&] { return !made("avisObstaclePrefab").empty(); }, 3));
        // A head-on hit throws the player back, which shows as a negative speed.
        ASSERT_TRUE(waitUntil([&] { return speed() < 0; }, 4));
        EXPECT_FLOAT_EQ(speed(), -3);

        // Steers round the prop on its low side, waits until level with it, then steers back into
        // it. The player must slide along distSobre away from its face rather than bounce or pass
        // through.
        touch(thumb, {side, 0.3F});
        ASSERT_TRUE(waitUntil([&] { return std::abs(playerAt().x - prop.position().x - 1) < 0.2F; }, 4));
        touch(thumb, {side, 0.8F});
        wait(0.12F);
        EXPECT_NEAR(playerAt().z, lane - 0.5F - ProtagonistaController::distSobre, 0.001F);
        lift(thumb);
        wait(1);
        turn();
    }
}

// Whichever button is held first wins. With hiding first, four seconds of turbo leave the speed at
// 10 instead of 14; with turbo first, hiding is refused.
TEST_F(Player, CannotHideAndUseTheTurboAtOnce) {
    hold(thumb, "ApretarBotoAmagarse");
    hold(otherThumb, "ApretarBotoTurbo");
    wait(4);
    EXPECT_TRUE(player().DemanarSiEstaAmagat());
    EXPECT_NEAR(speed(), 10, speedSlack);
    lift(thumb);
    lift(otherThumb);
    frame();

    hold(otherThumb, "ApretarBotoTurbo");
    hold(thumb, "ApretarBotoAmagarse");
    EXPECT_FALSE(player().DemanarSiEstaAmagat());
}

TEST_F(Player, IsStunnedForAMomentUnlessHidden) {
    wait(2);
    meet(tags::security).remove();
    const Vec3 hit = playerAt();
    wait(0.7F);
    // A second hit during the stun must not start it afresh: the player is free 0.85 s after the
    // first.
    player().HasEstatCremat();
    EXPECT_EQ(playerAt(), hit);
    wait(0.15F);
    EXPECT_FALSE(player().DemanarSiEstaStunnejat());
    // The player sets off from rest: even 0.15 s of acceleration gives just 0.75.
    EXPECT_LT(speed(), 1);

    hold(thumb, "ApretarBotoAmagarse");
    meet(tags::security);
    player().HasEstatPicat(-1);
    wait(0.1F);
    EXPECT_FALSE(player().DemanarSiEstaStunnejat());
    // Hiding prevents the stun but not the sideways push.
    EXPECT_LT(playerAt().z, -0.3F);
}

TEST_F(Player, IsBlindedForAsLongAsTheSprayLasts) {
    const Object& blur = *player().instruments.alien_vistaBorrosa;
    meet(tags::desinfectantAlien).remove();
    wait(1);
    // The second spray lands while the first still blurs the view. It must not add its own blur,
    // and the first one's must be gone two seconds later.
    meet(tags::desinfectant).remove();
    wait(1.8F);
    EXPECT_TRUE(blur.isActive());
    EXPECT_FALSE(player().instruments.frightened_vistaBorrosa->isActive());
    wait(0.2F);
    EXPECT_FALSE(blur.isActive());
}

TEST_F(Player, ShakesAThiefOffWithEightSwingsAndTheEvolvedOneWithTwentyFive) {
    for (const auto& [skin, expected] : {std::pair{2, 8}, {-1, 25}}) {
        player().CarregarThief(skin);
        int swings = 0;
        // Each change of height counts as one swing. The limit of 40 is above both expected
        // counts, so a thief who never lets go fails the test instead of hanging it.
        for (; player().DemanarSiTeThiefCarregat() && swings < 40; ++swings) {
            touch(thumb, {0.2F, swings % 2 == 0 ? 0.7F : 0.3F});
            wait(0.2F);
        }
        EXPECT_EQ(swings, expected);
    }
}

TEST_F(Player, SprintsAtTheEndByTapping) {
    hold(thumb, "ApretarBotoTurbo");
    meet(tags::faltaPoc);
    lift(thumb);
    EXPECT_FALSE(placeOf("ApretarBotoTurbo"));
    float fastest = 0;
    for (int taps = 0; taps < 32; ++taps) {
        tap("ApretarBotoKeepPressing");
        // The sprint's extra speed is kept apart from the running speed, which stays at 14. It is
        // read right after a tap and its peak must come close to 8 without passing it. Once the
        // tapping stops it drops to 0.
        fastest = std::max(fastest, player().DemanarVelocitatSprintFinal());
        wait(0.09F);
    }
    EXPECT_NEAR(speed(), 14, speedSlack);
    EXPECT_THAT(fastest, testing::AllOf(testing::Gt(7.7F), testing::Le(8)));
    wait(1.7F);
    EXPECT_EQ(player().DemanarVelocitatSprintFinal(), 0);
}

TEST_F(Player, SummonsTheFlatmateForFiveSeconds) {
    hold(otherThumb, "ApretarBotoTurbo");
    use(tags::caixaSabatilles);
    lift(otherThumb);
    wait(4);
    EXPECT_NEAR(speed(), 14, speedSlack);
    // A box met while summoning is left lying there, not picked up.
    EXPECT_TRUE(meet(tags::caixaSindria).isActive());
    EXPECT_FALSE(placeOf("ApretarBotoTurbo"));
    ASSERT_FALSE(made("sabatillaPrefab").empty());
    EXPECT_GT(made("sabatillaPrefab").front()->position().x, playerAt().x);
    wait(2);
    // The summoning ends after five seconds, and slowing from 14 to 10 takes 0.8 s more, so six
    // seconds are enough.
    EXPECT_NEAR(speed(), 10, speedSlack);
    EXPECT_TRUE(placeOf("ApretarBotoTurbo"));
    EXPECT_FALSE(placeOf("ApretarBotoAtac"));
}

TEST_F(Player, KeepsTheFinalStretchWhenASummoningEndsInIt) {
    use(tags::caixaSabatilles);
    meet(tags::faltaPoc);
    // Outlasts the summoning, whose end must not bring back the normal speed or the buttons that
    // the final stretch took away.
    wait(6.5F);
    EXPECT_FALSE(player().DemanarSiEstaInvocant());
    EXPECT_NEAR(speed(), 14, speedSlack);
    EXPECT_FALSE(manager().hud.botoTurbo->isActive());
    EXPECT_FALSE(manager().hud.botoAmagarse->isActive());
}

TEST_F(Player, ThrowsTheMelonAtWhoeverIsAheadAndWastesItInTheLead) {
    rank(3);
    const Vec3 target = manager().DemanarPersonatgeQueVaDavant()->position();
    use(tags::caixaSindria);
    ASSERT_TRUE(waitUntil([&] { return !made("sindriaPrefab").empty(); }, 1));
    Object& melon = *made("sindriaPrefab").front();
    EXPECT_TRUE(waitUntil([&] { return magnitude(melon.position() - target) < 0.5F; }, 3));
    // Cleared away so that the check in first place cannot find this melon. With nobody ahead
    // there, the weapon is spent and nothing is thrown.
    melon.remove();

    rank(1);
    use(tags::caixaSindria);
    wait(0.4F);
    EXPECT_TRUE(made("sindriaPrefab").empty());
}

TEST_F(Player, IsDrawnWithoutJudderAtAnyFrameRate) {
    wait(3);
    for (const float rate : {60.0F, 120.0F}) {
        for (int i = 0; i < 30; ++i) {
            const float before = player().object().drawnPosition().x;
            frame(1 / rate);
            const Vec3 drawn = player().object().drawnPosition();
            // Distance drawn per frame times the rate gives the speed: 10 means about 0.167 a
            // frame at 60 and 0.083 at 120. An uneven frame would show as a wrong speed.
            EXPECT_NEAR((drawn.x - before) * rate, 10, speedSlack);
            EXPECT_NEAR(world().findByTag(tags::mainCamera).position().x - drawn.x, 2.8F, 0.0001F);
        }
    }
}

}  // namespace
}  // namespace trunvale
