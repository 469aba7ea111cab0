/*
 * Plays a plan tick by tick on a copy of the player's state and adds up the distance lost. In each
 * tick the pedal and steering come first, then speed and position, then contact with props and
 * things. What a contact brings about, such as a side shut off, a boost or a bump's lost speed, is
 * stored and acts on the next tick, so the order within a tick counts. A small charge for moving
 * the thumbs is added at the end.
 */
#include "driver/autopilot/Rehearsal.h"

#include "driver/autopilot/Fingers.h"
#include "run/ProtagonistaController.h"

namespace trunvale::autopilot {
namespace {

using Player = ProtagonistaController;

constexpr Span bodyLength{-Player::distDavant, Player::distDavant}, bodyWidth{-Player::distSota, Player::distSobre};
constexpr Span detector{-0.8F, 0.8F};
constexpr Span aisle{-2.86F, 2.8F};
constexpr float smoothing = 15, clungSmoothing = 1;
constexpr float acceleration = 5, wetSpeed = 17, bumpSpeed = -3;

/// Forecasts are never exact, so a near miss costs a share of a hit, and only a full-on touch counts as a gain.
constexpr float margin = 0.25F, nearMissShare = 0.2F;
/// On top of the speed that it loses, for each tick spent pressed against something.
constexpr float bumpCost = 2;
/// What is beyond this many is far enough off to wait for a later look.
constexpr std::size_t mostThings = 32;

class Rehearsal {
public:
    Rehearsal(const Grip& grip, const Outlook& outlook)
        : outlook_(outlook), self_(outlook.self), pedal_(grip.move.pedal), secondsToNextTap_(grip.secondsToNextTap) {}

    void tick(int number, const Move& move, float shake) {
        urgency_ = 1 - 0.5F * static_cast<float>(number) / tickCount;
        press(move.pedal);
        steer(aimFor(self_, move.across, shake));
        const Span swept{std::min(self_.across, move.across), std::max(self_.across, move.across)};
        advance();
        for (const Prop& prop : outlook_.props) meet(prop, swept);
        for (std::size_t i = 0; i < std::min(outlook_.things.size(), mostThings); ++i) {
            meet(outlook_.things[i], number, contacts_[i]);
        }
    }

    /// Speed that is missing at the end goes on losing distance afterwards.
    float loss() const {
        // Catching up a gap of m at acceleration a loses m * m / 2a. The sign is kept, so speed
        // above turbo counts as a gain. With 4 missing, 1 of it below cruising, that is 1.6 less
        // 0.35 saved, or 1.25 before the weighting.
        const float missing = Player::velocitatTurbo - self_.speed;
        const float belowCruising = std::max(Player::velocitatEndavantNormal - self_.speed, 0.0F);
        // Below the cruising speed it is made up twice as fast.
        const float saved = belowCruising * (2 * missing - belowCruising) / (4 * acceleration);
        return loss_ + (missing * std::abs(missing) / (2 * acceleration) - saved) * urgency_;
    }

private:
    // What is remembered of one thing between ticks. `over` ends all dealings with it, blocking
    // included, once its gain is taken or it has clung.
    struct Contact {
        float cost = 0;
        bool over = false;
        int ticksAlongside = 0;
    };

    void lose(float distance) { loss_ += distance * urgency_; }

    void press(Pedal wanted) {
        // A change lets go of the old pedal at once, but the new one goes down only if it is
        // possible and the gap between taps has passed. Until then neither is held.
        if (wanted != pedal_) pedal_ = Pedal::None;
        const bool possible = wanted == Pedal::Turbo ? self_.canTurbo : wanted == Pedal::Hide && self_.canHide;
        if (wanted != pedal_ && possible && secondsToNextTap_ <= 0) {
            pedal_ = wanted;
            secondsToNextTap_ = Fingers::secondsBetweenTaps;
        }
        secondsToNextTap_ -= tickSeconds;
    }

    void steer(float aim) {
        const float glided =
            approach(self_.across, aim, (self_.clungFor > 0 ? clungSmoothing : smoothing) * tickSeconds);
        // std::clamp needs low <= high, but with something on both sides the limits can cross.
        // Here the low one then wins.
        self_.across = glided < room_.low ? room_.low : std::min(glided, room_.high);
        self_.clungFor -= tickSeconds;
        room_ = aisle;
    }

    void advance() {
        constexpr float change = acceleration * tickSeconds;
        const bool turbo = (pedal_ == Pedal::Turbo || self_.turboIsForced) && !self_.carriesThief;
        const float top = wet_ ? wetSpeed : turbo ? Player::velocitatTurbo : Player::velocitatEndavantNormal;
        // Below cruising speed, turbo or a boost adds up to 0.2 a tick in place of 0.1. `loss`
        // counts on the same rule.
        if (self_.speed < Player::velocitatEndavantNormal && (turbo || wet_)) self_.speed += change;
        self_.speed += std::clamp(top - self_.speed, -change, change);
        self_.along += (self_.speed + self_.sprint) * tickSeconds;
        self_.immuneFor -= tickSeconds;
        lose((Player::velocitatTurbo - self_.speed) * tickSeconds);
        wet_ = false;
    }

    void bump() {
        self_.speed = bumpSpeed;
        self_.sprint = 0;
        lose(bumpCost);
    }

    /// `swept` is the way from where the player is to where they are heading.
    void meet(const Prop& prop, const Span& swept) {
        const Span length = bodyLength + self_.along, width = bodyWidth + self_.across;
        if (!prop.along.widened(3 * margin).overlaps(length)) return;
        // The front can be hit only while the leading edge is less than 0.5 deep, or 0.7 when
        // running the other way. Further in, the prop can only hem the player in from the side.
        const bool atItsFront = length.high < prop.along.low + (self_.direction > 0 ? 0.5F : 0.7F);
        // Steering across a prop's nose only works if it is timed to the step.
        const bool nearItsFront = length.high < prop.along.low + 5 * margin;
        const Span path{swept.low + bodyWidth.low, swept.high + bodyWidth.high};
        if (nearItsFront && prop.across.widened(margin).overlaps(path)) lose(bumpCost * nearMissShare);
        if (!prop.along.overlaps(length) || !prop.zone.overlaps(width)) return;

        constexpr float sideDepth = 0.2F;
        if (atItsFront && prop.across.overlaps(width)) {
            bump();
        } else if (width.low > prop.across.high - sideDepth) {
            // Puts the limit where the body just clears the prop. With its edge at 1 and a body
            // that reaches 0.5 below `across`, steering stops at 1.5.
            room_.low = std::max(room_.low, prop.across.high - bodyWidth.low);
        } else if (width.high < prop.across.low + sideDepth) {
            room_.high = std::min(room_.high, prop.across.low - bodyWidth.high);
        }
    }

    void meet(const Thing& thing, int tick, Contact& contact) {
        const Thing::Glimpse& it = thing.at[tick];
        // The cost is cleared before the early returns, so a fresh contact is charged in full.
        // While contact lasts, only a rise over the last tick is charged, plus 2% of the cost: a
        // stake of 5 loses 1 as a near miss and 4 more on touching.
        const float costBefore = std::exchange(contact.cost, 0);
        if (!it.along.widened(margin).overlaps(detector + self_.along)) return;
        if (contact.over) return;

        const Span width = bodyWidth + self_.across;
        const bool level = it.along.overlaps(bodyLength + self_.along);
        const bool touches = level && it.across.overlaps(width);
        const bool nearly = it.across.widened(margin).overlaps(width);
        const float stake = pedal_ == Pedal::Hide ? it.stake.hidden : it.stake.exposed;
        if (stake < 0 && level && it.across.widened(-margin).overlaps(width)) {
            lose(stake);
            contact.over = true;
        } else if (stake > 0 && nearly && self_.immuneFor <= 0) {
            // A contact that may have begun already must still not look free to stay in.
            contact.cost = touches ? stake : stake * nearMissShare;
            lose(std::max(contact.cost - costBefore, 0.0F) + contact.cost * tickSeconds);
        }

        if (thing.effect == Thing::Effect::Boosts && touches) wet_ = true;
        if (thing.effect == Thing::Effect::Bumps && nearly) lose(bumpCost * nearMissShare);
        if (thing.effect == Thing::Effect::Bumps && touches) bump();
        if (it.blocks && it.along.overlaps(detector + self_.along)) runAlongside(thing, it.across, tick, contact);
    }

    void runAlongside(const Thing& thing, const Span& rival, int tick, Contact& contact) {
        if (rival.low > self_.across + bodyWidth.high - 1) {
            room_.high = std::min(room_.high, rival.low);
        } else {
            room_.low = std::max(room_.low, rival.high);
        }
        constexpr int ticksToCling = 5;
        constexpr float clingSeconds = 2, clingCost = 3;
        const bool clings = thing.effect == Thing::Effect::Clings && self_.clungFor <= 0 && self_.immuneFor <= 0;
        // Only the fifth tick can start a cling, and the count never begins afresh. A rival
        // alongside from tick 0 reaches five at tick 4, which is refused; from tick 1 it is tick
        // 5, which is allowed.
        if (++contact.ticksAlongside == ticksToCling && clings && tick >= ticksToCling) {
            self_.clungFor = clingSeconds;
            contact.over = true;
            lose(clingCost);
        }
    }

    const Outlook& outlook_;
    Self self_;
    Pedal pedal_;
    float secondsToNextTap_;
    Span room_ = aisle;
    bool wet_ = false;
    /// A later loss counts for less, since there is still time to find a way round it.
    float urgency_ = 1;
    float loss_ = 0;
    // Matched to the outlook's things by index, which is why `tick` stops at `mostThings`.
    std::array<Contact, mostThings> contacts_{};
};

/// Other things being equal, a player keeps their thumbs still and stays near the middle.
float effortOf(const Move& move, const Move& before) {
    // Small beside the 2 of a bump, so it mainly decides between plans that are nearly equal.
    // Steering from 0 to 1 with turbo wanted costs 0.04 + 0.002 + 0.03 = 0.072.
    return 0.04F * std::abs(move.across - before.across) + 0.002F * move.across * move.across +
           (move.across != before.across ? 0.03F : 0) + (move.pedal != Pedal::Turbo ? 0.02F : 0);
}

}  // namespace

float aimFor(const Self& self, float wanted, float shake) {
    constexpr float shakeWidth = 0.3F;
    constexpr Span onScreen{-3.9F, 5};
    if (self.clungFor > 0) {
        // Smoothing is 15 times weaker here, so the aim goes 15 times as far: from 0, a wish for
        // 0.2 aims at 3, and a wish for 1 is cut off at 5.
        const float overshot = self.across + (wanted - self.across) * smoothing / clungSmoothing;
        return std::clamp(overshot, onScreen.low, onScreen.high);
    }
    if (!self.carriesThief) return wanted;
    // The middle of the swing is kept 0.3 inside the aisle, so that both its ends stay within: a
    // wish for 2.8 swings between 2.2 and 2.8.
    return std::clamp(wanted, aisle.low + shakeWidth, aisle.high - shakeWidth) + shake * shakeWidth;
}

float rehearse(const Plan& plan, const Grip& grip, const Outlook& outlook) {
    Rehearsal rehearsal(grip, outlook);
    float effort = 0;
    float shake = grip.shake;
    int tick = 0;
    const Move* before = &grip.move;
    for (const Move& move : plan) {
        for (int i = 0; i < ticksPerMove; ++i) rehearsal.tick(tick++, move, shake);
        effort += effortOf(move, *std::exchange(before, &move));
        shake = -shake;
    }
    return rehearsal.loss() + effort;
}

}  // namespace trunvale::autopilot
