#pragma once

#include <optional>

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Figure.h"
#include "platform/render/Sprite.h"

namespace trunvale {

/// Visits the sprites on and below an object that its figure draws, each with its place in the figure.
template <class Visit>
void forEachShownSprite(const Object& object, const Affine& place, const Visit& visit) {
    if (!object.isActive() || object.pose.hidden) return;
    if (Sprite* sprite = object.tryGet<Sprite>(); sprite && sprite->isEnabled() && sprite->shown())
        visit(*sprite, place);
    for (const auto& child : object.children()) forEachShownSprite(*child, place * seenFrame(*child, Vec2{0}), visit);
}

/// Where the pictures on and below a part of a puppet, or the whole puppet, are drawn, in pixels, as its clips pose it
/// now. Empty if none shows.
inline std::optional<Rect> drawnArea(const Camera& camera, const Object& puppet, const Object& part) {
    if (Animator* animator = puppet.animator()) animator->settle();
    // The place of the part within the puppet, as the puppet's figure finds it.
    std::vector<const Object*> path;
    for (const Object* at = &part; at != &puppet; at = at->parent()) path.push_back(at);
    Affine place = Affine::from(puppet.pose.offset, puppet.pose.rotation, puppet.pose.scale);
    for (auto at = path.rbegin(); at != path.rend(); ++at) place = place * seenFrame(**at, Vec2{0});

    std::optional<Rect> area;
    forEachShownSprite(part, place, [&](const Sprite& sprite, const Affine& at) {
        const Rect bounds = at.bounds(sprite.shown()->bounds);
        for (const Vec2 corner :
             {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}}) {
            const Vec2 pixel = camera.screenPointOf(puppet.toWorld({corner, 0}));
            area = area ? area->including(pixel) : Rect{pixel, pixel};
        }
    });
    return area;
}

inline Rect drawnArea(const Camera& camera, const Object& puppet, std::string_view part) {
    return drawnArea(camera, puppet, puppet.descendant(part)).value();
}

}  // namespace trunvale
