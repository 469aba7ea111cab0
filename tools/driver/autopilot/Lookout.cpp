/*
 * Builds the outlook that the planner works from. Places are turned into two numbers: along grows
 * in the direction in which the player runs, and across is measured from the middle of the
 * player's lane. Whatever matters becomes a thing with a glimpse for each coming tick, saying
 * where it will be and what it costs to meet it there; a negative cost is a gain. The stopwatches
 * supply how long a state has lasted, from which the moment of a blow is worked out.
 */
#include "driver/autopilot/Lookout.h"

#include "platform/physics/Body.h"
#include "platform/physics/Volume.h"
#include "rivals/SecurityGuardController.h"
#include "rivals/effects/LlancaController.h"
#include "run/ObstacleController.h"
#include "run/PartidaManager.h"
#include "run/Tags.h"

namespace trunvale::autopilot {
namespace {

/// From the player, along the aisle. The mum charges up from behind.
constexpr Span sight{-14, 34};
constexpr float halfAisle = 4;
constexpr float forever = 1e6F;

}  // namespace

const Outlook& Lookout::look() {
    const World& world = race_.world();
    outlook_.things.clear();
    // The order matters: what is in sight depends on the player's direction and place, and the
    // runners' paths depend on the props.
    seeSelf();
    seeProps();
    forEachRunner(world, [&](const auto& rival) { see(rival); });
    for (const Object* object : world.instances()) {
        if (isInSight(object->localPosition()) && object->isActiveInHierarchy()) see(*object);
    }
    return outlook_;
}

void Lookout::seeSelf() {
    constexpr float summoningSeconds = 5;
    const float summonedFor = stopwatches_.secondsIn(player_, &ProtagonistaController::DemanarSiEstaInvocant);
    const Vec3 at = player_.object().position();
    const float direction = player_.DemanarDireccioProtagonista();
    // Two seconds into a summons, 5 - 2 = 3 s of immunity are left, while invincibility counts as
    // endless. A stunned player has speed 0.
    outlook_.self = {
        .along = at.x * direction,
        .across = acrossOf(at),
        .direction = direction,
        .speed = player_.DemanarSiEstaStunnejat() ? 0 : player_.DemanarVelocitat(),
        .sprint = player_.DemanarVelocitatSprintFinal(),
        .immuneFor = player_.DemanarSiEsInvencible()   ? forever
                     : player_.DemanarSiEstaInvocant() ? summoningSeconds - summonedFor
                                                       : 0,
        .carriesThief = player_.DemanarSiTeThiefCarregat(),
        .canTurbo = race_.hud.botoTurbo->isActive(),
        .canHide = race_.hud.botoAmagarse->isActive(),
        .turboIsForced = player_.isImmune(),
    };
}

void Lookout::seeProps() {
    outlook_.props.clear();
    race_.world().forEach<ObstacleController>([&](const ObstacleController& prop) {
        // This return skips one prop; the walk goes on with the next.
        if (!isInSight(prop.object().position())) return;
        const Box zone = prop.object().get<Volume>().bounds();
        const Span across{acrossOf(prop.puntBaix->position()), acrossOf(prop.puntAlt->position())};
        outlook_.props.push_back({&prop.object(), alongOf(zone), across, acrossOf(zone)});
    });
}

void Lookout::see(const Object& object) {
    constexpr float slowdown = 12, wasted = 1000, blur = 0.5F, weapon = -12;
    const tags::Tag tag = object.tag();
    if (tag == tags::despistat) {
        addVolume(object, {stun, stun});
    } else if (tag == tags::avar || tag == tags::fruitesPodrides) {
        addVolume(object, {slowdown, slowdown});
    } else if (tag == tags::happy) {
        addVolume(object, {wasted, 0});
    } else if (tag == tags::sneething) {
        addVolume(object, {-stun, -stun});
    } else if (tag == tags::desinfectant || tag == tags::desinfectantAlien) {
        addVolume(object, {blur, 0}, alongOf(velocityOf(object)));
    } else if (tag == tags::caixaSindria || tag == tags::caixaTomates || tag == tags::caixaSabatilles) {
        addVolume(object, {weapon, weapon});
    } else if (tag == tags::fregat) {
        // Nothing is lost or won by the touch itself, so the stake stays empty and the effect
        // tells the planner what happens.
        addVolume(object, {}).effect = Thing::Effect::Boosts;
    } else if (tag == tags::employeeWoman) {
        seeEmployeeWoman(object);
    } else if (tag == tags::security) {
        see(object.get<SecurityGuardController>());
    } else if (tag == tags::monedesAvar) {
        // The volume to meet belongs to the descendant, not to the tagged object.
        addVolume(object.descendant("heap"), {slowdown, slowdown});
    } else if (tag.empty() && object.tryGet<LlancaController>()) {
        seeSpear(object);
    }
}

void Lookout::see(const SecurityGuardController& guard) {
    constexpr float diveSeconds = 0.62F;
    // The stopwatch is asked before the state is checked, so that it also follows him through the
    // states that do not matter and starts afresh with the dive. At 0.2 s into it, the blow is
    // 0.42 s away.
    const float elapsed = stopwatches_.secondsInState(guard);
    if (guard.state() != SecurityGuardController::enumEstatSecurity::SALT) return;
    addStrike(diveSeconds - elapsed, Span{-0.1F, 0.5F} + acrossOf(guard.object().position()), {stun, 0});
}

void Lookout::seeSpear(const Object& spear) {
    constexpr float fallSeconds = 1.15F;
    // The watched state is a constant, so it never changes and the stopwatch gives the spear's
    // age. At 0.4 s it lands in 0.75 s.
    const float age = stopwatches_.secondsIn(spear.get<LlancaController>(), [](const Component&) { return 0; });
    addStrike(fallSeconds - age, Span{-0.1F, 0.4F} + acrossOf(spear.position()), {stun, stun});
}

void Lookout::seeEmployeeWoman(const Object& woman) {
    constexpr float turnsAt = 2.5F;
    Thing& thing = addVolume(woman, {});
    thing.effect = Thing::Effect::Bumps;
    const float from = acrossOf(woman.position());
    float across = from;
    float speed = velocityOf(woman).z;
    for (Thing::Glimpse& glimpse : thing.at) {
        const float before = across;
        across += speed * tickSeconds;
        // She turns one step after the one that took her past the limit. With steps of 0.2 from
        // 2.4 she goes to 2.6, 2.8 and back to 2.6. The sign test keeps her from turning again on
        // the way in.
        if (std::abs(before) > turnsAt && before * speed > 0) speed = -speed;
        glimpse.across = glimpse.across + (across - from);
    }
}

Span Lookout::alongOf(const Box& box) const {
    // A direction of -1 swaps the ends: a box from 10 to 12 gives -10 and -12, and has to become
    // -12 to -10.
    return {std::min(alongOf(box.min), alongOf(box.max)), std::max(alongOf(box.min), alongOf(box.max))};
}

Vec3 Lookout::velocityOf(const Object& object) const {
    return object.get<Body>().lastMove() / race_.world().time.step;
}

bool Lookout::isInSight(const Vec3& point) const {
    return std::abs(acrossOf(point)) < halfAisle && sight.contains(alongOf(point) - outlook_.self.along);
}

bool Lookout::isInSight(const LaneRunner& runner) const {
    // A runner in another lane is out of sight, however near.
    return runner.lineaActual == player_.DemanarLiniaActualProtagonista() && isInSight(runner.position());
}

Thing& Lookout::addVolume(const Object& object, Stake stake, float speed) {
    const Box box = object.get<Volume>().bounds();
    Thing::Glimpse glimpse{alongOf(box), acrossOf(box), stake};
    // The caller may still change the thing through the reference, but should do so before another
    // is added, as the list may move.
    Thing& thing = outlook_.things.emplace_back();
    for (Thing::Glimpse& next : thing.at) {
        glimpse.along = glimpse.along + speed * tickSeconds;
        next = glimpse;
    }
    return thing;
}

void Lookout::addStrike(float seconds, Span across, Stake stake) {
    constexpr float misjudged = 0.13F;
    if (seconds < -misjudged) return;
    Thing& thing = outlook_.things.emplace_back();
    for (int tick = 0; tick < tickCount; ++tick) {
        // Ticks within 0.13 s of the blow are marked, so one due in 0.5 s covers those between
        // 0.37 and 0.63 s. The others keep an empty glimpse. A blow more than 0.13 s past adds
        // nothing.
        if (std::abs(tick * tickSeconds - seconds) < misjudged) thing.at[tick] = {{-forever, forever}, across, stake};
    }
}

}  // namespace trunvale::autopilot
