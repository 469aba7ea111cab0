#pragma once

#include "driver/autopilot/Outlook.h"
#include "driver/autopilot/Runners.h"
#include "driver/autopilot/Stopwatches.h"

namespace trunvale {
class SecurityGuardController;
}

namespace trunvale::autopilot {

/// The autopilot's eyes, for one race: it reads the scene, and foresees what everything near the player will do.
class Lookout {
public:
    Lookout(const PartidaManager& race, const ProtagonistaController& player) : race_(race), player_(player) {}

    void afterFrame(float seconds) { stopwatches_.advance(seconds); }
    /// Valid until the next look.
    const Outlook& look();

private:
    /// Standing for 0.8 s and then gathering speed again loses this much.
    static constexpr float stun = 22;

    void seeSelf();
    void seeProps();
    void see(const Object& object);
    void see(const SecurityGuardController& guard);
    void seeSpear(const Object& spear);
    void seeEmployeeWoman(const Object& woman);

    void see(const AngryHungryWomanController& woman);
    void see(const CountryManController& farmer);
    void see(const EvilOldLadyController& lady);
    void see(const FrightenedController& shopper);
    void see(const NerdKidController& kid);
    void see(const OfficemanController& man);
    void see(const OverprotectiveMumController& mum);
    void see(const Sportsman2Controller& sportsman);
    void see(const TeenagerController& teenager);
    void see(const ThiefController& thief);

    float alongOf(const Vec3& point) const { return point.x * outlook_.self.direction; }
    float acrossOf(const Vec3& point) const { return point.z - player_.DemanarLiniaActualProtagonista(); }
    Span alongOf(const Box& box) const;
    Span acrossOf(const Box& box) const { return {acrossOf(box.min), acrossOf(box.max)}; }
    Vec3 velocityOf(const Object& object) const;
    bool isInSight(const Vec3& point) const;
    bool isInSight(const LaneRunner& runner) const;

    /// Something that stays where it is, or drifts along the aisle.
    Thing& addVolume(const Object& object, Stake stake, float speed = 0);
    /// Something that keeps up with the player, and lands on that part of the aisle's width after so many seconds.
    void addStrike(float seconds, Span across, Stake stake);
    /// A runner who carries on as it is, round the props.
    Thing& addRunner(const LaneRunner& runner, Stake stake = {});

    const PartidaManager& race_;
    const ProtagonistaController& player_;
    Stopwatches stopwatches_;
    Outlook outlook_;
};

}  // namespace trunvale::autopilot
