#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "driver/autopilot/Autopilot.h"
#include "platform/render/Camera.h"
#include "rivals/figures/HappyFamilyController.h"
#include "rivals/figures/SneethingController.h"
#include "run/ObstacleController.h"
#include "support/Drawn.h"
#include "support/Race.h"

namespace trunvale {
namespace {

/// As high as the tallest prop, a pile of boxes two high.
constexpr float propHeight = 1.2F;
constexpr float halfAisle = 3.5F;

/// Something that the zone ahead of the player warns of.
struct Hazard {
    std::string name;
    const Object* object;
    std::function<bool(const Camera&)> inView;
};

/// A pile on either side of the aisle is part of one prop.
const std::string& templateOf(const Object& object) {
    return object.templateName().empty() && object.parent() ? templateOf(*object.parent()) : object.templateName();
}

std::vector<Hazard> hazardsIn(World& world) {
    std::vector<Hazard> found;
    for (const ObstacleController* prop : world.findAll<ObstacleController>()) {
        if (!prop->calAvisar) continue;
        const auto inView = [prop](const Camera& camera) {
            // Any corner of its block in the camera's picture.
            const Vec3 low = prop->puntBaix->position(), high = prop->puntAlt->position();
            const float end = prop->puntLlargada->position().x;
            for (const float x : {low.x, end}) {
                for (const float y : {0.0F, propHeight}) {
                    for (const float z : {low.z, high.z}) {
                        if (camera.viewportInPixels().contains(camera.screenPointOf({x, y, z}))) return true;
                    }
                }
            }
            return false;
        };
        found.push_back({templateOf(prop->object()), &prop->object(), inView});
    }
    const auto addFigure = [&](const auto& controller) {
        const Object& puppet = controller.figure.myAnimator->object();
        const auto inView = [&puppet](const Camera& camera) {
            const std::optional<Rect> drawn = drawnArea(camera, puppet, puppet);
            return drawn && !drawn->within(camera.viewportInPixels()).empty();
        };
        found.push_back({controller.object().templateName(), &controller.object(), inView});
    };
    for (const auto* family : world.findAll<HappyFamilyController>()) addFigure(*family);
    for (const auto* sneezer : world.findAll<SneethingController>()) addFigure(*sneezer);
    return found;
}

struct Warned {
    float at;
    /// Whether it came as the hazard reached the far end of the zone, and not as a turn brought the zone over it.
    bool fromAfar;
};

/// Races a level on the autopilot, and tells of each hazard that came into view ahead of the player, in the player's
/// aisle, before its warning had shown for its whole time. A turn into the next aisle may bring one into the zone that
/// is close already: its warning only has to come first.
std::vector<std::string> hazardsSeenTooSoon(int chapter, int level, Vec2 screen) {
    Race race({.screen = screen});
    race.race(chapter, level);
    engageAutopilot(race);
    const Camera& camera = race.world().findByTag(tags::mainCamera).get<Camera>();
    const Volume& zone = race.world().findByTag(tags::detectorAlarma).get<Volume>();
    const std::vector<Hazard> hazards = hazardsIn(race.world());
    std::map<const Object*, Warned> warnings;
    std::set<const Object*> seen;
    std::vector<std::string> late;
    float clock = 0;
    const auto look = [&] {
        clock += Session::frameSeconds;
        const ProtagonistaController& player = race.player();
        const float direction = player.DemanarDireccioProtagonista();
        const float speed = player.DemanarVelocitat() + player.DemanarVelocitatSprintFinal();
        for (const Hazard& hazard : hazards) {
            if (!hazard.object->isActiveInHierarchy()) continue;
            const Box block = hazard.object->get<Volume>().bounds();
            const Box reach = zone.bounds();
            if (!warnings.contains(hazard.object) && block.overlaps(reach)) {
                const float inside = direction > 0 ? reach.max.x - block.min.x : block.max.x - reach.min.x;
                warnings[hazard.object] = {clock, inside < 2 * speed * Session::frameSeconds};
            }
            // Behind the player, or in another aisle behind the shelves, it is not coming into view.
            const float ahead = ((direction > 0 ? block.min.x : block.max.x) - race.playerAt().x) * direction;
            const bool inAisle =
                std::abs(hazard.object->position().z - player.DemanarLiniaActualProtagonista()) < halfAisle;
            if (ahead <= 0 || !inAisle || seen.contains(hazard.object) || !hazard.inView(camera)) continue;
            seen.insert(hazard.object);
            const auto warned = warnings.find(hazard.object);
            const float shown = warned == warnings.end() ? -1 : clock - warned->second.at;
            if (shown < 0 || (warned->second.fromAfar && shown < Hud::warningSeconds)) {
                late.push_back(fmt::format("{} at {:.0f}, in view {:.1f} s after its warning, at {:.1f} a second",
                                           hazard.name, hazard.object->position().x, shown, speed));
            }
        }
        return !race.manager().isRacing();
    };
    EXPECT_TRUE(race.waitUntil(look, 300)) << "the race never ends";
    EXPECT_GT(warnings.size(), 10U);
    return late;
}

TEST(Warnings, AreOverBeforeWhatTheyWarnOfComesIntoViewOnEveryShapeOfScreen) {
    // The camera shows the same 16:9 picture on every screen, and a wider or taller one only frames it.
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1440, 1080}}) {
        // With the happy family in 18-1 and the sneezing shopper in 16-1.
        for (const auto& [chapter, level] : {std::pair{1, 1}, {43, 1}, {20, 3}, {18, 1}, {16, 1}}) {
            SCOPED_TRACE(fmt::format("{}-{} on {}x{}", chapter, level, screen.x, screen.y));
            for (const std::string& hazard : hazardsSeenTooSoon(chapter, level, screen)) ADD_FAILURE() << hazard;
        }
    }
}

}  // namespace
}  // namespace trunvale
