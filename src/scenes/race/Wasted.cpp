/*
 * Builds the screen for a player caught by security: a caged shopper, a guard, the title and two
 * ways on. It hands only the screen to the manager, and the "wasted" clips drive the rest.
 */
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

// Shared by both halves of the cage and its shadow, so that they stay in line.
constexpr Vec2 cageAt{-240, 235};

}  // namespace

void addWastedScreen(const RaceInterface& ui) {
    Animator& clips = addScreen(ui, "pantallaWasted", "wasted");
    Object& screen = clips.object();
    ui.manager.pantallaWasted = screen;
    addVeil(screen, "veil", Colour::hex(0x2A0A22));
    addShine(screen, "light", {0, 20}, 1800, palette::tomato.withAlpha(0.45F));

    Object& scene = addBox(screen, "arrest", {{0, -225}});
    // The cage falls in two pieces that move as one: its far side behind the shopper, and its front before him.
    addSprite(scene, "cageShadow", "ui/hud/cage_shadow", cageAt - Vec2{0, 236});
    addSprite(scene, "cageBack", "ui/hud/cage_back", cageAt);
    Animator& shopper = addActor(addStandingPlace(scene, "shopper", {-292, 14}, 1), "protagonista", "sad", {0, 0}, 1);
    // The shopper is dressed when the clip calls for it, since the screen is built before the race
    // begins.
    clips.on("Arrest", [&shopper] { dressAsPlayer(shopper); });
    addSprite(scene, "cage", "ui/hud/cage_front", cageAt);
    addActor(addStandingPlace(scene, "guard", {290, -10}, -1.15F), "security", "talk", {0, 0}, 1);

    Object& title = addImage(screen, "title", "ui/kit/ribbon", {{0, 405}, {1000, 190}}).object();
    title.setLocalRotation({0, 0, 2});
    addPhrase(ui, title, "wastedTitle", "wasted", heading(108), {{0, 14}, {760, 124}});

    Object& ways = addBox(screen, "ways", {{0, -400}});
    addMainMenuButton(ui, ways, "pantallaWasted_goToMainMenuText", {{-340, 0}, {620, 146}});
    // At 620 wide and 340 from the middle, the buttons leave a gap of 60.
    addRetryButton(ui, ways, "pantallaWasted_restartThisLevelText", "retry", {{340, 0}, {620, 146}});
}

}  // namespace trunvale
