// What each of the ten runners is about to do, and what it is worth to meet them. Those who keep time are timed even
// while they are out of sight.

#include "driver/autopilot/Lookout.h"
#include "platform/physics/Body.h"

namespace trunvale::autopilot {
namespace {

// The space that a runner takes up around its own position, half a unit each way along the aisle.
constexpr Span length{-0.5F, 0.5F}, width{OwnLine::puntBaix, OwnLine::puntAlt};
constexpr Span wholeAisle{-4, 4};
/// A rival who is knocked out never attacks again.
constexpr float knockOut = -4;

}  // namespace

// Plays the runner's own way of keeping to its line forward, on a copy, so the runner in the scene
// is untouched. Its speed along the aisle stays that of its last step. Each tick it heads back to
// its line, moves, and then looks for props to dodge, which takes effect in the next tick.
Thing& Lookout::addRunner(const LaneRunner& runner, Stake stake) {
    constexpr Span feeler{-0.5F, 2.5F};
    const float speed = alongOf(velocityOf(runner.myRigidbody->object()));
    OwnLine line = runner.line;
    float along = alongOf(runner.position());
    float z = runner.position().z;
    Thing& thing = outlook_.things.emplace_back();
    for (Thing::Glimpse& glimpse : thing.at) {
        line.headBack(z);
        // The line works in world coordinates, so z stays in them too, and the lane is subtracted
        // just for the glimpse.
        along += speed * tickSeconds;
        z += line.velocitatEsquivarObstacle * tickSeconds;
        glimpse = {length + along, width + (z - runner.lineaActual), stake, true};
        // Cleared on every tick, so that a dodge lasts no longer than there is a prop to cause it.
        line.estaEsquivantObstacle = false;
        for (const Prop& prop : outlook_.props) {
            // The feeler reaches further ahead than behind: for a runner at 10 it covers 9.5 to
            // 12.5.
            if (prop.along.overlaps(feeler + along) && prop.zone.overlaps(glimpse.across)) line.dodge(*prop.object, z);
        }
    }
    return thing;
}

void Lookout::see(const AngryHungryWomanController& woman) {
    using State = AngryHungryWomanController::estatAngryEnum;
    constexpr float fallSeconds = 0.78F;
    const float elapsed = stopwatches_.secondsInState(woman);
    if (woman.state() == State::SALTANT_AVALL) {
        // She is not tested for sight here, because a leap has to be foreseen wherever it starts.
        // At 0.3 s into it she lands in 0.48 s.
        addStrike(fallSeconds - elapsed, width.widened(0.1F) + acrossOf(woman.runner.position()), {stun, stun});
    } else if (woman.state() == State::NORMAL && isInSight(woman.runner)) {
        addRunner(woman.runner);
    }
}

void Lookout::see(const CountryManController& farmer) {
    if (!isInSight(farmer.runner)) return;
    // Fruit that he drops close ahead cannot be dodged, so it pays to keep out of his wake.
    Thing wake = addRunner(farmer.runner);
    // If his rear edge is at 10, the wake covers 6 to 9. The small stake makes it a preference
    // that gives way to real dangers.
    for (Thing::Glimpse& glimpse : wake.at) {
        glimpse = {{glimpse.along.low - 4, glimpse.along.low - 1}, glimpse.across.widened(0.2F), {1, 1}};
    }
    // The wake was copied from the farmer's own thing, which stays in the list beside it.
    outlook_.things.push_back(wake);
}

void Lookout::see(const EvilOldLadyController& lady) {
    using State = EvilOldLadyController::estatOldLadyEnum;
    constexpr float devilSeconds = 0.7F, spinSeconds = 2, dizzySeconds = 3;
    constexpr float spinSpeed = 15, turnsAt = 2.5F;
    constexpr Stake whirlwind{stun, 1};
    // Read before the test for sight, so that the time is right when she comes into view.
    const float elapsed = stopwatches_.secondsInState(lady);
    if (!isInSight(lady.runner)) return;

    Thing& thing = addRunner(lady.runner);
    float across = acrossOf(lady.runner.position());
    float heading = std::copysign(1.0F, velocityOf(lady.object()).z);
    // She turns one step after passing her limit, so beyond it her last move may be the wrong way.
    if (std::abs(across) > turnsAt + spinSpeed * tickSeconds) heading = -std::copysign(1.0F, across);
    for (int tick = 0; tick < tickCount; ++tick) {
        Thing::Glimpse& glimpse = thing.at[tick];
        const float seconds = elapsed + tick * tickSeconds;
        if (lady.state() == State::MODODIABLO && seconds > devilSeconds) {
            // There is no telling which way she will set off.
            const float reach = spinSpeed * (seconds - devilSeconds);
            glimpse = {glimpse.along.widened(0.13F), glimpse.across.widened(reach), whirlwind};
        } else if (lady.state() == State::ATACGIRATORI && seconds < spinSeconds + tickSeconds) {
            const float before = across;
            across += heading * spinSpeed * tickSeconds;
            // The turn is decided by the place before the step, so she goes one step further out
            // before she heads back.
            if (before * heading > turnsAt) heading = -heading;
            glimpse = {glimpse.along.widened(0.13F), width.widened(0.3F) + across, whirlwind};
        } else if (lady.state() == State::STUNNED && seconds < dizzySeconds) {
            // While she is dizzy just this part of the stake becomes a gain. After 3 s she is
            // foreseen as an ordinary runner.
            glimpse.stake.exposed = knockOut;
        }
    }
}

void Lookout::see(const FrightenedController& shopper) {
    if (!shopper.isInShock() && isInSight(shopper.runner)) addRunner(shopper.runner);
}

void Lookout::see(const NerdKidController& kid) {
    using State = NerdKidController::estatNerdKidEnum;
    constexpr float fuseSeconds = 1.8F, tantrum = 5;
    const float elapsed = stopwatches_.secondsInState(kid);
    if (kid.state() == State::EXPLOTANT) addStrike(fuseSeconds - elapsed, wholeAisle, {stun, 0});
    if (kid.state() == State::MORT) {
        // Two blows follow his end: 1 s after it they are 0.7 and 1.3 s away. They span the whole
        // aisle, so steering aside does not help.
        for (const float flame : {1.7F, 2.3F}) addStrike(flame - elapsed, wholeAisle, {stun, 0});
    }
    if (kid.state() != State::NORMAL || !isInSight(kid.runner)) return;

    // While he weaves he is off his line, and stays about as far off for the time being.
    const float stake = kid.runner.evolved ? 2 * tantrum : tantrum;
    const OwnLine& line = kid.runner.line;
    const bool weaves = line.velocitatEsquivarObstacle == 0 && !line.estaEsquivantObstacle;
    LaneRunner steady = kid.runner;
    // Moving the line of the copy to where he is now keeps the forecast from bringing him back to
    // the middle of his weaving.
    if (weaves) steady.line.lineaPropia = steady.position().z;
    addRunner(steady, {stake, stake});
}

void Lookout::see(const OfficemanController& man) {
    constexpr float clingSeconds = 2;
    const float elapsed = stopwatches_.secondsInState(man);
    if (man.state() == OfficemanController::estatOfficemanEnum::ENGANXAT) {
        // Several may cling at once, and the one who holds on longest counts. At 0.5 s into it,
        // 1.5 s are left.
        outlook_.self.clungFor = std::max(outlook_.self.clungFor, clingSeconds - elapsed);
    } else if (isInSight(man.runner)) {
        // Meeting him is worth a gain unless he has evolved, when the stake is nothing and just
        // the clinging counts.
        const float stake = man.runner.evolved ? 0 : knockOut;
        addRunner(man.runner, {stake, stake}).effect = Thing::Effect::Clings;
    }
}

void Lookout::see(const OverprotectiveMumController& mum) {
    constexpr float chargeSpeed = 19, chargeSeconds = 5.5F, stopSeconds = 3.8F;
    const bool charging = mum.state() == OverprotectiveMumController::estatMumEnum::CORRENT;
    const bool released = race_.comptaEnrereMumBool;
    // Until comptaEnrereMumBool is set the watched state is -1, so her time starts from 0 at that
    // moment, whatever state she is in.
    const float elapsed = stopwatches_.secondsIn(mum, [this](const OverprotectiveMumController& watched) {
        return race_.comptaEnrereMumBool ? static_cast<int>(watched.state()) : -1;
    });
    if (!released || !isInSight(mum.runner)) return;

    const float untilChange = (charging ? chargeSeconds : stopSeconds) - elapsed;
    float along = alongOf(mum.runner.position());
    Thing& thing = outlook_.things.emplace_back();
    for (int tick = 0; tick < tickCount; ++tick) {
        // Skips the ticks in which she stands still, leaving their glimpses empty. After 5 s of
        // charging she is dangerous for another 0.5 s; after 3.5 s of standing she becomes so in
        // 0.3 s.
        if (charging != (tick * tickSeconds < untilChange)) continue;
        along += chargeSpeed * tickSeconds;
        thing.at[tick] = {length + along, width + acrossOf(mum.runner.position()), {stun, 0}, true};
    }
}

void Lookout::see(const Sportsman2Controller& sportsman) {
    using State = Sportsman2Controller::estatSportsmanEnum;
    if (sportsman.state() == State::MORT || !isInSight(sportsman.runner)) return;
    // In this one state he is worth meeting; otherwise he is followed without a cost of his own.
    const float stake = sportsman.state() == State::JAHAPICAT ? knockOut : 0;
    addRunner(sportsman.runner, {stake, stake});
}

void Lookout::see(const TeenagerController& teenager) {
    using State = TeenagerController::estatTeenagerEnum;
    constexpr float swingSeconds = 1.5F, swing = 2.6F, offence = 25;
    // The state watched is the side of the lane that her line is on, so the stopwatch gives the
    // time since she last changed sides.
    const float elapsed = stopwatches_.secondsIn(teenager, [](const TeenagerController& watched) {
        return watched.runner.line.lineaPropia >= watched.runner.lineaActual;
    });
    if (teenager.state() == State::PERSEGUINT || !isInSight(teenager.runner)) return;

    // She hops over the props, so only her zigzag moves her across the aisle.
    const bool calm = teenager.state() == State::NORMAL;
    // This line is measured from the middle of the lane, unlike the runner's own, so that it fits
    // with the place across the aisle.
    OwnLine line{teenager.runner.line.lineaPropia - teenager.runner.lineaActual};
    const float otherSide = line.lineaPropia >= 0 ? -swing : swing;
    float across = acrossOf(teenager.runner.position());
    Thing& thing = addRunner(teenager.runner, {calm ? offence : 0, 0});
    for (int tick = 0; tick < tickCount; ++tick) {
        // At 1.2 s on one side, her line jumps to 2.6 on the other 0.3 s from now, and she drifts
        // there. One change of side is foreseen, not the next.
        if (calm && elapsed + tick * tickSeconds >= swingSeconds) line.lineaPropia = otherSide;
        line.headBack(across);
        across += line.velocitatEsquivarObstacle * tickSeconds;
        // The place along the aisle from addRunner() is kept; its dodging across is overwritten.
        thing.at[tick].across = width + across;
    }
}

void Lookout::see(const ThiefController& thief) {
    // A thief in another state is left out, and this one has no stake beyond the default.
    if (thief.state() == ThiefController::estatThiefEnum::NORMAL && isInSight(thief.runner)) addRunner(thief.runner);
}

}  // namespace trunvale::autopilot
