/*
 * Flattens the Graphics of an object and its descendants into one list sorted by order, which is
 * either painted or turned into a Picture. The list is gathered anew for each use, with places and
 * tints relative to the Figure's own object. Whether the Figure is drawn by the camera or by
 * something above it is settled once, on creation.
 */
#include "platform/render/Figure.h"

#include "platform/animation/Animator.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

namespace trunvale {
namespace {

bool isWithin(const Object& object, const Object& branch) {
    return &object == &branch || (object.parent() && isWithin(*object.parent(), branch));
}

std::size_t graphicsIn(const Object& object) {
    std::size_t count = object.graphic() ? 1 : 0;
    for (const auto& child : object.children()) count += graphicsIn(*child);
    return count;
}

}  // namespace

Affine seenFrame(const Object& object, Vec2 parentSize) {
    const Pose& pose = object.pose;
    return Affine::from(object.layout.centreIn(parentSize) + Vec2{object.localPosition()} + pose.offset,
                        object.localRotation().z + pose.rotation, Vec2{object.localScale()} * pose.scale);
}

Colour seenTint(const Object& object, const Colour& inherited) {
    return inherited * object.pose.tint * Colour{.a = object.opacity};
}

void Figure::paint(Painter& painter, const glm::mat4& toClip, const Colour& tint) {
    paint(painter, Plane{toClip[3], toClip[0], toClip[1]}, tint);
}

void Figure::paint(Painter& painter, const Plane& plane, const Colour& tint) {
    gather();
    for (const Item& item : items_) item.graphic->paint(painter, plane * item.place, item.size, item.tint * tint);
}

Picture Figure::still(const Object* part) {
    // The gathering settles only the animators below, so the object's own is settled here before
    // its pose is read.
    if (Animator* animator = object().animator()) animator->settle();
    gather();
    Picture still{.name = object().name()};
    // The object's own pose belongs to the picture, as its parts' do.
    const Affine posed = Affine::from(object().pose.offset, object().pose.rotation, object().pose.scale);
    for (const Item& item : items_) {
        const auto* sprite = dynamic_cast<const Sprite*>(item.graphic);
        if (!sprite || !sprite->shown() || (part && !isWithin(sprite->object(), *part))) continue;
        const Affine place = posed * item.place;
        const Rect covered = place.bounds(sprite->shown()->bounds);
        // The first piece sets the bounds outright; growing the default rectangle instead would
        // draw its corners into the picture's bounds.
        still.bounds = still.pieces.empty() ? covered : still.bounds.including(covered.min).including(covered.max);
        still.pieces.push_back({sprite->shown(), place, sprite->colour * item.tint, sprite->flips});
    }
    return still;
}

void Figure::onCreate() {
    // A Canvas at any height above takes the Figure over, even one drawn apart. A Figure above
    // takes it over only if it is not apart. The loop ends at the first that does.
    for (const Object* above = object().parent(); above && standsAlone_; above = above->parent()) {
        standsAlone_ = !above->tryGet<Canvas>() && (apart_ || !above->figure());
    }
    // Counts disabled and inactive graphics too, so that switching them on later needs no
    // allocation while painting.
    items_.reserve(graphicsIn(object()));
}

void Figure::gather() {
    items_.clear();
    // Starts without the object's own frame, pose or tint: paint gets them in its plane and tint,
    // and using them here would apply them twice.
    gather(object(), {}, object().layout.size, {});
}

void Figure::gather(const Object& object, const Affine& place, Vec2 size, const Colour& tint) {
    // A disabled graphic is left out alone, and the children are still visited; an inactive,
    // hidden or fully clear child is left out with everything below it.
    if (const Graphic* graphic = object.graphic(); graphic && graphic->isEnabled()) {
        // Inserted in place: a stable sort would allocate.
        const auto behind = [](int own, const Item& item) { return own < item.graphic->order; };
        // Goes in behind those of equal order, so a parent is painted before its children and
        // earlier siblings before later ones: a new 1 among 1 and 3 becomes the second.
        items_.insert(std::upper_bound(items_.begin(), items_.end(), graphic->order, behind),
                      {graphic, place, size, tint});
    }
    for (const auto& child : object.children()) {
        if (!child->isActive()) continue;
        if (const Figure* own = child->figure(); own && own->standsAlone()) continue;
        if (Animator* animator = child->animator()) animator->settle();
        const Colour passed = seenTint(*child, tint);
        if (child->pose.hidden || passed.a <= 0) continue;
        gather(*child, place * seenFrame(*child, size), child->layout.sizeIn(size), passed);
    }
}

}  // namespace trunvale
