#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

void addIronBar(Object& cage, Vec2 at, Vec2 size) {
    addImage(cage, "ink", "ui/kit/pill", {at, size + 14.0F}).colour = palette::plum;
    addImage(cage, "iron", "ui/kit/pill", {at, size}).colour = Colour::hex(0xC5D3E6);
}

void addCage(Object& screen, Vec2 at) {
    Object& cage = addBox(screen, "cage", {at});
    for (const float x : {-225.0F, -85.0F, 85.0F, 225.0F}) addIronBar(cage, {x, 0}, {16, 470});
    addIronBar(cage, {0, 235}, {500, 30});
    addIronBar(cage, {0, -235}, {500, 30});
    addSprite(cage, "padlock", "ui/kit/icon_padlock", {225, -70}, 1.1F);
}

}  // namespace

void addWastedScreen(const RaceInterface& ui) {
    Animator& clips = addScreen(ui, "pantallaWasted", "wasted");
    Object& screen = clips.object();
    ui.manager.pantallaWasted = screen;
    addVeil(screen, "veil", Colour::hex(0x2A0A22));
    addShine(screen, "light", {0, 20}, 1800, palette::tomato.withAlpha(0.45F));

    Object& scene = addBox(screen, "arrest", {{0, -225}});
    Animator& shopper = addActor(addStandingPlace(scene, "shopper", {-292, 14}, 1), "protagonista", "sad", {0, 0}, 1);
    clips.on("Arrest", [&shopper] { dressAsPlayer(shopper); });
    addCage(scene, {-240, 235});
    addActor(addStandingPlace(scene, "guard", {290, -10}, -1.15F), "security", "talk", {0, 0}, 1);

    Object& title = addImage(screen, "title", "ui/kit/ribbon", {{0, 405}, {1000, 190}}).object();
    title.setLocalRotation({0, 0, 2});
    addPhrase(ui, title, "wastedTitle", "wasted", heading(108), {{0, 14}, {760, 124}});

    Object& ways = addBox(screen, "ways", {{0, -400}});
    addMainMenuButton(ui, ways, "pantallaWasted_goToMainMenuText", {{-340, 0}, {620, 146}});
    addRetryButton(ui, ways, "pantallaWasted_restartThisLevelText", "retry", {{340, 0}, {620, 146}});
}

}  // namespace trunvale
