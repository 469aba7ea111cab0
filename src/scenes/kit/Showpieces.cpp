/*
 * Builds the show pieces of the screens from boxes, images and puppets. Whatever moves gets an
 * animator and, for motions and actors, a ClipOnShow that restarts its clip whenever the object is
 * enabled. The onion is driven by its OnionController instead.
 */
#include "scenes/kit/Showpieces.h"

#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "run/OnionController.h"
#include "skins/Skins.h"

namespace trunvale {
namespace {

/// Starts its object's animator on a clip each time it is shown, which switching it off has made it forget.
class ClipOnShow : public Component {
public:
    ClipOnShow(std::string_view clip, float from) : clip_(clip), from_(from) {}

    void onEnable() override { object().animator()->play(clip_, from_); }

private:
    // A copy, since the text behind the view that was passed in need not live as long as the
    // component.
    std::string clip_;
    float from_;
};

}  // namespace

Sprite& addSprite(Object& parent, std::string name, std::string_view picture, Vec2 at, float scale) {
    Object& object = addBox(parent, std::move(name), {at});
    object.setLocalScale({scale, scale, 1});
    return object.add<Sprite>(&parent.world().assets().picture(picture));
}

// The animator has to be added before ClipOnShow, whose onEnable asks the object for it.
Animator& addMotion(Object& object, std::string_view clip, float from) {
    Animator& animator = addAnimator(object, "ui/motions");
    object.add<ClipOnShow>(clip, from);
    return animator;
}

Object& addBackdrop(Object& parent, std::string name, Colour colour) {
    Object& backdrop = addBox(parent, std::move(name));
    backdrop.add<Control>();
    // The negative margin makes the pattern reach 250 beyond its parent on every side, which
    // leaves it room to drift without baring an edge.
    Image& pattern = addImage(backdrop, "pattern", "menu/backdrop/tile_plain", filling(Vec2{-250}), Image::Fit::Tile);
    pattern.colour = colour;
    addMotion(pattern.object(), "drift");
    addImage(backdrop, "vignette", "menu/backdrop/vignette", filling(), Image::Fit::Stretch);
    return backdrop;
}

Object& addShine(Object& parent, std::string name, Vec2 at, float size, Colour colour) {
    Object& shine = addBox(parent, std::move(name), {at, Vec2{size}});
    Image& rays = addImage(shine, "rays", "ui/kit/rays", filling());
    rays.colour = colour;
    addMotion(rays.object(), "spin");
    // The margin shrinks the glow within the rays: at size 500 it is 60 on each side, which leaves
    // 380.
    addImage(shine, "glow", "ui/kit/glow", filling(Vec2{size * 0.12F})).colour = colour;
    return shine;
}

Object& addConfetti(Object& parent) {
    constexpr int pieces = 48;
    constexpr std::array shapes{"strip", "dot", "star", "curl"};
    constexpr std::array colours{palette::yellow, palette::pink, palette::sky, palette::lime, palette::orange};
    Object& confetti = addBox(parent, "confetti");
    for (int i = 0; i < pieces; ++i) {
        // Steps that share no factor with the count scatter the pieces without a random number.
        const auto scattered = [i](int step) { return static_cast<float>(i * step % pieces) / pieces; };
        // Piece 7 lies 7/48 of the way across, is about 26.3 wide and starts 0.69 seconds into its
        // clip at a speed of about 0.74. Shapes repeat after 4 pieces and colours after 5, so a
        // pairing returns only after 20. Another count of pieces must still share no factor with
        // 7, 11 and 29.
        Image& piece = addImage(confetti, "piece", std::string("ui/kit/confetti_") + shapes[i % shapes.size()],
                                {{0, 0}, Vec2{26 + 16 * scattered(7)}, {scattered(1), 0.5F}});
        piece.colour = colours[i % colours.size()];
        addMotion(piece.object(), "flutter", 3 * scattered(29)).speed = 0.5F + 0.4F * scattered(11);
    }
    return confetti;
}

Animator& addActor(Object& parent, const std::string& puppet, std::string_view clip, Vec2 feet, float scale, int skin) {
    Animator& actor = addPuppet(parent, puppet, "cast/" + puppet, {feet}, scale).ignoreOtherEvents();
    dressIn(skin, actor);
    actor.object().add<ClipOnShow>(clip, 0.0F);
    return actor;
}

OnionController& addOnion(Object& parent, Vec2 feet, float scale, std::string pose) {
    addImage(parent, "shadow", "ui/kit/shadow", {feet, Vec2{520, 120} * scale});
    auto& onion = addPuppet(parent, "onion", "guide/onion", {feet}, scale).object().add<OnionController>();
    // Has to be read before the next line moves the pose away.
    onion.independent = !pose.empty();
    onion.estatQueTeIndependent = std::move(pose);
    return onion;
}

}  // namespace trunvale
