/*
 * Checks what the screen shows of the security guard while he follows the player and once he has
 * landed, using the areas that parts of both puppets cover. The fixture sets the player on the
 * middle line and drops the guard's trigger there; the tests then wait for the moment that matters
 * and compare rectangles. The landing test goes further than rectangles: it tints both puppets,
 * composes the frame itself and finds their quads again by colour, so the order of painting counts
 * as well as the place.
 */
#include "platform/render/Camera.h"
#include "platform/render/Composer.h"
#include "platform/render/Sprite.h"
#include "rivals/BothWays.h"
#include "rivals/SecurityGuardController.h"
#include "support/Drawn.h"

namespace trunvale {
namespace {

using N = NivellManager;

/// A player followed by the guard, who dives five seconds after he comes.
class Guard : public BothWays {
protected:
    Guard() {
        aisle.steer(0);
        aisle.add(&N::securityTrigger_prefab, 0);
        aisle.wait(0.1F);
    }

    const Camera& camera() { return aisle.game.world().find<Camera>(); }
    // Takes the last securityPrefab in the list, so one must exist already; the constructor's
    // short wait gives the trigger time to bring him.
    SecurityGuardController& guard() { return aisle.all("securityPrefab").back()->get<SecurityGuardController>(); }
    const Object& guardsPuppet() { return guard().rival.myAnimator->object(); }
    const Object& playersPuppet() { return player.myAnimator->object(); }
};
RUN_BOTH_WAYS(Guard);

TEST_P(Guard, AtThePlayersHeelsLetsTheTurbosStreaksPassBelowHisHead) {
    aisle.holdTurbo();
    aisle.wait(1);  // he comes running in
    // Counts on from the second already waited and stops short of 4.8 s, before his dive at five
    // seconds changes the pose.
    for (float time = 1; time < 4.8F; time += 0.1F) {
        aisle.wait(0.1F);
        const Rect head = drawnArea(camera(), guardsPuppet(), "head");
        bool passesHim = false;
        for (const char* streak : {"estela1", "estela2", "estela3", "estela4"}) {
            const Rect line = drawnArea(camera(), playersPuppet(), streak);
            // Compares x extents only. A streak from 1 to 2.5 meets a head from 2 to 3, since 1 <
            // 3 and 2 < 2.5. Without this the emptiness check would also pass with the streaks
            // nowhere near him.
            passesHim = passesHim || (line.min.x < head.max.x && head.min.x < line.max.x);
            EXPECT_TRUE(line.within(head).empty()) << streak << " at " << time << " s";
        }
        ASSERT_TRUE(passesHim) << "he is at the player's heels";
    }
}

TEST_P(Guard, LandsBehindTheCartAndNotOverItWhileThePlayerSitsClearOfItsHandle) {
    aisle.game.waitUntil([&] { return guard().state() == SecurityGuardController::enumEstatSecurity::FINAL; }, 6);
    aisle.wait(0.2F);
    ASSERT_TRUE(player.DemanarSiEstaStunnejat()) << "he landed on the player";
    // A nose's width of air between his nose and the handle, which reads otherwise as a bar through his face.
    const Rect nose = drawnArea(camera(), playersPuppet(), "nas");
    const Rect basket = drawnArea(camera(), playersPuppet(), "cistella");
    // The sign of the direction picks the two edges that face each other. An overlap gives a
    // negative gap and fails too.
    EXPECT_GE(GetParam() > 0 ? basket.min.x - nose.max.x : nose.min.x - basket.max.x, nose.size().x);

    // The guard in red and the cart in blue, to tell their quads apart.
    const auto paint = [](const Object& puppet, const char* part, Colour colour) {
        forEachShownSprite(puppet.descendant(part), {}, [&](Sprite& sprite, const Affine&) { sprite.colour = colour; });
    };
    paint(guardsPuppet(), "figura", {.r = 1, .g = 0, .b = 0});
    paint(playersPuppet(), "carro", {.r = 0, .g = 0, .b = 1});
    Composer composer;
    const auto& vertices = composer.paint(aisle.game.world()).vertices();
    const auto areaOf = [&](std::size_t first) {
        // Dividing by w brings the corners to a common plane, where they can be compared.
        const auto corner = [&](std::size_t k) { return Vec2{vertices[k].position} / vertices[k].position.w; };
        // Starts from the first corner and not from an empty Rect, which could pull another point
        // into the area.
        Rect area{corner(first), corner(first)};
        for (std::size_t k = first + 1; k < first + 4; ++k) area = area.including(corner(k));
        return area;
    };
    // The modulo names the other two channels: for blue, 2, they are 0 and 1, and both must be
    // zero. White or untinted sprites drop out this way.
    const auto is = [&](std::size_t first, int channel) {
        const auto& colour = vertices[first].colour;
        return colour[channel] > 100 && colour[(channel + 1) % 3] == 0 && colour[(channel + 2) % 3] == 0;
    };
    std::vector<Rect> cart;
    int guardsQuads = 0;
    for (std::size_t first = 0; first + 3 < vertices.size(); first += 4) {
        if (is(first, 2)) cart.push_back(areaOf(first));
        if (!is(first, 0)) continue;
        ++guardsQuads;
        // Holds just the cart quads that came earlier in the vertices, so a cart part drawn after
        // him may overlap him.
        for (const Rect& drawn : cart)
            EXPECT_TRUE(drawn.within(areaOf(first)).empty()) << "a part of him covers the cart";
    }
    // Had the tint found no sprites, the loop would have compared nothing and passed.
    EXPECT_GT(guardsQuads, 10);
    EXPECT_GT(cart.size(), 3U);
}

}  // namespace
}  // namespace trunvale
