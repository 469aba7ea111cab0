#include <glm/common.hpp>

#include "platform/ui/Canvas.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

/// Fills the screen beyond one side of the camera's 16:9 picture, and is empty where the screen ends there.
void addBar(Object& parent, Vec2 outwards) {
    const Vec2 across = glm::abs(outwards);
    const Vec2 halfView = Canvas::designedSize / 2.0F * across;
    const Vec2 inner = 0.5F * across;
    const Vec2 outer = 1.0F - across + glm::max(outwards, Vec2{0});
    const Spot beyond{outwards * halfView / 2.0F, -halfView, glm::min(inner, outer), glm::max(inner, outer)};
    Image& wallpaper = addImage(parent, "bar", "menu/backdrop/tile_plain", beyond, Image::Fit::Tile);
    // Dark, so that the eye stays in the shop.
    wallpaper.colour = Colour::hex(0x55306B);
    Object& bar = wallpaper.object();

    // A shelf's edge runs along the picture.
    const Vec2 edge = glm::max(-outwards, Vec2{0});
    const auto addRail = [&](Colour colour, float from, float to) {
        addColour(bar, "rail", colour,
                  {outwards * (from + to) / 2.0F, across * (to - from), edge, edge + 1.0F - across});
    };
    addRail(palette::plum.withAlpha(0.3F), 0, 44);
    addRail(palette::plum, 0, 32);
    addRail(palette::orange, 7, 25);
    addRail(palette::yellow, 7, 19);
}

}  // namespace

void addBars(const RaceInterface& ui) {
    for (const Vec2 outwards : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) addBar(ui.canvas, outwards);
}

void addOpeningBlack(const RaceInterface& ui) {
    Object& black = addColour(ui.canvas, "pantallaNegraPrincipi", Colour::hex(0x14060F)).object();
    addMotion(black, "fadeAway");
    ui.manager.pantallaNegraPrincipi = black;
}

}  // namespace trunvale
