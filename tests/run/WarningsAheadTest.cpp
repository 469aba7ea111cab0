#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "driver/autopilot/Autopilot.h"
#include "platform/render/Camera.h"
#include "run/ObstacleController.h"
#include "support/Race.h"

namespace trunvale {
namespace {

/// As high as the tallest prop, a pile of boxes two high.
constexpr float propHeight = 1.2F;
constexpr float halfAisle = 3.5F;

/// Whether any corner of the prop's block lies in the camera's picture.
bool inView(const Camera& camera, const ObstacleController& prop) {
    const Vec3 low = prop.puntBaix->position(), high = prop.puntAlt->position(), end = prop.puntLlargada->position();
    const Rect view = camera.viewportInPixels();
    for (const float x : {low.x, end.x}) {
        for (const float y : {0.0F, propHeight}) {
            for (const float z : {low.z, high.z}) {
                if (view.contains(camera.screenPointOf({x, y, z}))) return true;
            }
        }
    }
    return false;
}

struct Warned {
    float at;
    /// Whether it came as the prop reached the far end of the zone, and not as a turn brought the zone over it.
    bool fromAfar;
};

/// Races a level on the autopilot, and tells of each prop that came into view ahead of the player, in the player's
/// aisle, before its warning had shown for its whole time. A turn into the next aisle may bring a prop into the zone
/// that is close already: its warning only has to come first.
std::vector<std::string> propsSeenTooSoon(int chapter, int level, Vec2 screen) {
    Race race({.screen = screen});
    race.race(chapter, level);
    engageAutopilot(race);
    const Camera& camera = race.world().findByTag(tags::mainCamera).get<Camera>();
    const Volume& zone = race.world().findByTag(tags::detectorAlarma).get<Volume>();
    std::map<const ObstacleController*, Warned> warnings;
    std::set<const ObstacleController*> seen;
    std::vector<std::string> late;
    float clock = 0;
    const auto look = [&] {
        clock += Session::frameSeconds;
        const ProtagonistaController& player = race.player();
        const float direction = player.DemanarDireccioProtagonista();
        const float speed = player.DemanarVelocitat() + player.DemanarVelocitatSprintFinal();
        for (const ObstacleController* prop : race.world().findAll<ObstacleController>()) {
            if (!prop->calAvisar || !prop->object().isActiveInHierarchy()) continue;
            const Box block = prop->object().get<Volume>().bounds();
            const Box reach = zone.bounds();
            if (!warnings.contains(prop) && block.overlaps(reach)) {
                const float inside = direction > 0 ? reach.max.x - block.min.x : block.max.x - reach.min.x;
                warnings[prop] = {clock, inside < 2 * speed * Session::frameSeconds};
            }
            // Behind the player, or in another aisle behind the shelves, it is not coming into view.
            const float ahead = (prop->puntBaix->position().x - race.playerAt().x) * direction;
            const bool inAisle =
                std::abs(prop->object().position().z - player.DemanarLiniaActualProtagonista()) < halfAisle;
            if (ahead <= 0 || !inAisle || seen.contains(prop) || !inView(camera, *prop)) continue;
            seen.insert(prop);
            const auto warned = warnings.find(prop);
            const float shown = warned == warnings.end() ? -1 : clock - warned->second.at;
            if (shown < 0 || (warned->second.fromAfar && shown < Hud::warningSeconds)) {
                late.push_back(fmt::format("{} at {:.0f}, in view {:.1f} s after its warning, at {:.1f} a second",
                                           prop->object().templateName(), prop->object().position().x, shown, speed));
            }
        }
        return !race.manager().isRacing();
    };
    EXPECT_TRUE(race.waitUntil(look, 300)) << "the race never ends";
    EXPECT_GT(warnings.size(), 20U);
    return late;
}

TEST(Warnings, AreOverBeforeTheirPropsComeIntoViewOnEveryShapeOfScreen) {
    // The camera shows the same 16:9 picture on every screen, and a wider or taller one only frames it.
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1440, 1080}}) {
        for (const auto& [chapter, level] : {std::pair{1, 1}, {43, 1}, {20, 3}}) {
            SCOPED_TRACE(fmt::format("{}-{} on {}x{}", chapter, level, screen.x, screen.y));
            for (const std::string& prop : propsSeenTooSoon(chapter, level, screen)) ADD_FAILURE() << prop;
        }
    }
}

}  // namespace
}  // namespace trunvale
