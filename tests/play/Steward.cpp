/*
 * Judges a race frame by frame from a list of props and a list of rivals, both collected once on
 * construction, so the Steward has to be made after they exist. Each inspection first checks every
 * object's position, then times how long each rival has been running and how long it has been
 * astray. A complaint is not cleared again, though a later fault may replace its text.
 */
#include "play/Steward.h"

#include <fmt/core.h>

#include "driver/autopilot/Runners.h"
#include "run/ObstacleController.h"

namespace trunvale {
namespace {

/// A rival who has just let go of the player, or stopped spinning, may need a moment to get clear.
constexpr float secondsToGetClear = 0.3F;
/// Less than it takes to run through the shortest prop.
constexpr float longestGraze = 0.06F;
// No prop may be longer than longestProp, or the search in isInsideAProp could start beyond it.
// The other value is how far a rival may stray from its lane's centre line.
constexpr float longestProp = 3, halfAisle = 4;

// The general case takes state 0 as running. The overloads below are preferred for the controllers
// they name.
template <class Controller>
bool isRunning(const Controller& rival) {
    return static_cast<int>(rival.state()) == 0;
}
bool isRunning(const EvilOldLadyController& lady) {
    return lady.state() != EvilOldLadyController::estatOldLadyEnum::ATACGIRATORI;
}
bool isRunning(const CountryManController& /*farmer*/) {
    return true;
}
bool isRunning(const FrightenedController& shopper) {
    return !shopper.isInShock();
}
bool isRunning(const TeenagerController& /*hopper*/) {
    return false;
}
bool isRunning(const OverprotectiveMumController& /*hopper*/) {
    return false;
}

bool isANumber(const Vec3& at) {
    // One test covers all three, since a NaN or an infinity in any of them keeps the sum from
    // being finite.
    return std::isfinite(at.x + at.y + at.z);
}

}  // namespace

Steward::Steward(const World& world) : world_(world) {
    world.forEach<ObstacleController>([&](const ObstacleController& prop) {
        const Vec3 low = prop.puntBaix->position();
        props_.push_back({low, {low.x + prop.DemanarLlargadaObjecte(), 0, prop.DemanarPuntMesAltObjecte()}});
    });
    // isInsideAProp searches by halves and relies on this order.
    std::sort(props_.begin(), props_.end(), [](const Box& a, const Box& b) { return a.min.x < b.min.x; });
    forEachRunner(world, [&](const auto& rival) {
        // The entry points into the rival, which must therefore outlive the inspections. The
        // lambda settles here which isRunning applies, while the type is still known.
        runners_.push_back({&rival.object(), &rival.runner, [&rival] { return isRunning(rival); }});
    });
}

bool Steward::inspect() {
    for (const Object* object : world_.instances()) {
        if (!isANumber(object->localPosition())) complaint_ = object->templateName() + " is nowhere";
    }
    for (Runner& rival : runners_) inspect(rival);
    return complaint_.empty();
}

void Steward::inspect(Runner& rival) {
    const LaneRunner& runner = *rival.runner;
    const Vec3 at = runner.position();
    // Stored before the early return, so the comparison is with the previous frame even when a
    // rival becomes active again.
    const bool stands = std::exchange(rival.lastX, at.x) == at.x;
    if (!rival.object->isActive() || !runner.myPartidaManager) return;
    if (!isANumber(runner.playerPosition())) complaint_ = "the player is nowhere";

    const bool shouldRun =
        runner.myPartidaManager->multiplicadorVelocitatEnemics == 1 && !runner.canviantCarril && rival.isRunning();
    rival.secondsRunning = shouldRun ? rival.secondsRunning + world_.time.frame : 0;
    const bool astray = rival.secondsRunning > secondsToGetClear &&
                        (stands || std::abs(at.z - runner.lineaActual) > halfAisle || isInsideAProp(at));
    // Both clocks fall back to zero as soon as their condition breaks, so only an unbroken spell
    // counts. With frames of 0.025 seconds, two astray frames make 0.05 and pass, and the third
    // makes 0.075 and is reported.
    rival.secondsAstray = astray ? rival.secondsAstray + world_.time.frame : 0;
    if (rival.secondsAstray > longestGraze) {
        complaint_ = fmt::format("{} is stuck at x {}, z {}", rival.object->templateName(), at.x, at.z);
    }
}

bool Steward::isInsideAProp(const Vec3& at) const {
    // For a rival at x 10 this skips the props that begin before 7, and the loop stops at the
    // first that begins at 10 or later.
    auto prop = std::partition_point(props_.begin(), props_.end(),
                                     [&](const Box& box) { return box.min.x < at.x - longestProp; });
    for (; prop != props_.end() && prop->min.x < at.x; ++prop) {
        if (at.x < prop->max.x && prop->min.z < at.z && at.z < prop->max.z) return true;
    }
    return false;
}

}  // namespace trunvale
