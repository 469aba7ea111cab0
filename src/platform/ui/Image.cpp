/*
 * Draws an Image into its rectangle: a flat colour without a picture, nine cells for a sliced one,
 * repeated tiles, or a single scaled picture. paint asks shown for the picture on each call, so a
 * held Button or a pose changes the look without telling the Image. Cells and tiles are laid out
 * around the rectangle's centre.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"
#include "platform/ui/Control.h"

namespace trunvale {
namespace {

constexpr float sliver = 12;

void paintSliced(Painter& painter, const Plane& plane, const Picture& picture, Vec2 size, const Ink& ink) {
    // Where the borders do not fit they all shrink alike, which keeps round corners round.
    const Vec2 borders = picture.sliceMin + picture.sliceMax;
    // Borders of 40 and 40 in a width of 60 give 0.75: each is drawn 30 wide, which leaves no
    // middle column.
    float shrink = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] > 0) shrink = std::min(shrink, size[axis] / borders[axis]);
    }
    const Vec2 half = size * 0.5F;
    const Vec2 at[] = {-half, -half + picture.sliceMin * shrink, half - picture.sliceMax * shrink, half};
    const Vec2 own = picture.bounds.size();
    const Vec2 uv[] = {picture.uv.min, picture.uvAt(picture.sliceMin / own),
                       picture.uvAt(1.0F - picture.sliceMax / own), picture.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            Rect part{{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}};
            // A middle squeezed to a sliver would be read from the smallest mip level, and show as a pale seam.
            if (column == 1 && cell.size().x < sliver) part.max.x = part.min.x;
            if (row == 1 && cell.size().y < sliver) part.max.y = part.min.y;
            if (!cell.empty()) painter.rectangle(plane, cell, picture.texture, part, ink);
        }
    }
}

void paintTiled(Painter& painter, const Plane& plane, const Picture& picture, Vec2 size, const Ink& ink) {
    const Vec2 tile = picture.bounds.size();
    // Tiles to each side of the centred one, rounded up. A width of 250 with tiles of 100 gives 2;
    // columns -2 and 2 then lie wholly outside and are skipped.
    const int columns = static_cast<int>(std::ceil(size.x / tile.x / 2));
    const int rows = static_cast<int>(std::ceil(size.y / tile.y / 2));
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            const Vec2 corner = (Vec2{column, row} - 0.5F) * tile;
            const Rect cell = Rect{corner, (Vec2{column, row} + 0.5F) * tile}.within(Rect::centred(size));
            // A cut tile reads only the matching part of the texture, so it is cropped and not
            // squeezed.
            const Rect part{picture.uvAt((cell.min - corner) / tile), picture.uvAt((cell.max - corner) / tile)};
            if (!cell.empty()) painter.rectangle(plane, cell, picture.texture, part, ink);
        }
    }
}

}  // namespace

void Image::paint(Painter& painter, const Plane& plane, Vec2 size, const Colour& tint) const {
    const Picture* current = shown();
    if (!current) return painter.rectangle(plane, Rect::centred(size), nullptr, {}, {colour * tint, Ink::Solid});
    const Ink ink{colour * tint, silhouette ? Ink::Silhouette : Ink::Textured};
    if (current->isSliced()) return paintSliced(painter, plane, *current, size, ink);
    if (fit == Fit::Tile) return paintTiled(painter, plane, *current, size, ink);

    Vec2 scale = size / current->bounds.size();
    // A picture of 200 by 100 in a square of 100 gives 0.5 and 1; the smaller, used for both,
    // shows it at 100 by 50.
    if (fit == Fit::Contain) scale = Vec2{std::min(scale.x, scale.y)};
    painter.picture(plane * Affine::from(-current->bounds.centre() * scale, 0, scale), *current, ink);
}

// A held button's picture goes before the pose's, and that before the Image's own.
const Picture* Image::shown() const {
    const auto* button = dynamic_cast<const Button*>(object().control());
    if (button && button->isHeld() && button->pressedPicture) return button->pressedPicture;
    return object().pose.picture ? object().pose.picture : picture;
}

}  // namespace trunvale
