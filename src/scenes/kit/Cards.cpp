/*
 * Places flat drawings in the world by leaning and scaling the objects that hold them. Upright and
 * floor cards share addLeaningCard and differ only in their angle; the puppet functions build on
 * these cards and then set the layer and order of the figure. A screen puppet takes its scale from
 * the camera's view instead.
 */
#include "scenes/kit/Cards.h"

#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr int shadowOrder = 30;

Object& addLeaningCard(Object& parent, std::string name, const Vec3& at, float lean) {
    Object& card = parent.addChild(std::move(name), at);
    card.setLocalRotation({lean, 0, 0});
    card.setLocalScale(Vec3{worldPerDrawingUnit});
    return card;
}

/// Gives the scale at which it is that wide.
float showShadow(Object& object, float width, int order) {
    // A picture 300 wide that is to be 1.5 wide gives 0.005. The caller must apply the scale, as
    // nothing is scaled here.
    const Picture& picture = object.world().assets().picture("ui/kit/shadow");
    object.add<Sprite>(&picture, order);
    return width / picture.bounds.size().x;
}

}  // namespace

Object& addCard(Object& parent, std::string name, Vec3 at) {
    return addLeaningCard(parent, std::move(name), at, cameraPitch);
}

Object& addFloorCard(Object& parent, std::string name, Vec3 at) {
    return addLeaningCard(parent, std::move(name), at, 90);
}

Animator& addStandingPuppet(Object& parent, std::string name, std::string_view animation) {
    return addPuppet(addCard(parent, std::move(name)), animation);
}

Animator& addFloorPuppet(Object& parent, std::string name, std::string_view animation, int order) {
    Animator& puppet = addPuppet(addFloorCard(parent, std::move(name)), animation);
    // Set after addPuppet, which gives the object its figure.
    puppet.object().figure()->layer = Layer::Floor;
    puppet.object().figure()->order = order;
    return puppet;
}

Animator& addScreenPuppet(Object& object, std::string_view animation, int order) {
    constexpr float distance = 2;
    object.setLocalPosition({0, 0, distance});
    // At distance 2 a view of 40 degrees is about 1.456 high, so one unit becomes about 0.00135
    // and 1080 of them fill the height.
    object.setLocalScale(Vec3{2 * distance * std::tan(radians(cameraFieldOfView) / 2) / 1080});
    Animator& puppet = addPuppet(object, animation);
    object.figure()->layer = Layer::Overlay;
    object.figure()->order = order;
    return puppet;
}

// The width is in world units, so the scale set here replaces the card's drawing scale rather than
// adding to it.
Object& addShadow(Object& parent, float width, Vec3 at) {
    Object& shadow = addFloorCard(parent, "shadow", at);
    // Deeper than it is drawn, since the camera foreshortens it once more.
    shadow.setLocalScale(Vec3{1, 1.6F, 1} * showShadow(shadow, width, 0));
    shadow.add<Figure>(Layer::Floor).order = shadowOrder;
    return shadow;
}

Object& addShadowToPart(Object& part, float width) {
    Object& shadow = part.addChild("shadow");
    shadow.setLocalScale(Vec3{showShadow(shadow, width, -100)});
    return shadow;
}

}  // namespace trunvale
