#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Graphic.h"
#include "platform/render/Picture.h"

namespace trunvale {

/// Draws the Graphics on and below its object as one flat thing, sorted by their order: in the world, or on the
/// interface if it stands under a Canvas. Figures within it are mere parts of it, except in the world those drawn
/// `apart`, which the camera sorts by themselves and the Figure above leaves out.
class Figure : public Drawable {
public:
    explicit Figure(Layer drawnIn = Layer::Figures, bool apart = false) : apart_(apart) { layer = drawnIn; }

    /// Whether the camera draws it, and not a Canvas or another Figure.
    bool standsAlone() const { return standsAlone_; }

    void paint(Painter& painter, const glm::mat4& toClip, const Colour& tint) override;
    void paint(Painter& painter, const Plane& plane, const Colour& tint);

    /// Its Sprites as they look now, in one picture: all of them, or those on and below one part. It need not be
    /// active.
    Picture still(const Object* part = nullptr);

    void onCreate() override;

private:
    struct Item {
        const Graphic* graphic;
        Affine place;
        Vec2 size;
        Colour tint;
    };

    void gather();
    void gather(const Object& object, const Affine& place, Vec2 size, const Colour& tint);

    std::vector<Item> items_;
    bool apart_;
    bool standsAlone_ = true;
};

/// An object's frame within its parent's as it is seen: laid out and posed. Its animators must be settled.
Affine seenFrame(const Object& object, Vec2 parentSize);
/// What it passes down, given what it got.
Colour seenTint(const Object& object, const Colour& inherited);

}  // namespace trunvale
