/*
 * Paints the pose's picture if it has one, else the sprite's own, or nothing if both are null,
 * after turning back a mirrored plane for sprites that do not flip.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"

namespace trunvale {

const Picture* Sprite::shown() const {
    return object().pose.picture ? object().pose.picture : picture;
}

void Sprite::paint(Painter& painter, const Plane& plane, Vec2 /*size*/, const Colour& tint) const {
    if (const Picture* current = shown())
        painter.picture(flips ? plane : plane.unmirrored(), *current, {colour * tint});
}

}  // namespace trunvale
