/*
 * Builds templates: each function ending in Prefab returns a name paired with a lambda, and the
 * lambda does the building on the root it is handed. A lambda puts on the root the tag, body,
 * controller and volume that its effect needs, then adds a picture. Pictures come in three kinds:
 * standing puppets pulled forward by bringForward, floor puppets sorted by the orders below, and
 * screen puppets made through overlay. addLandingMark differs, since it adds to an existing object
 * at once and returns the animator.
 */
#include "scenes/rivals/Effects.h"

#include "platform/render/Sprite.h"
#include "rivals/effects/DesinfectantController.h"
#include "rivals/effects/LlancaController.h"
#include "rivals/effects/MonedesAvarController.h"
#include "rivals/effects/blurMovimentRapidController.h"
#include "scenes/kit/Cards.h"
#include "scenes/rivals/Parts.h"
#include "skins/Skins.h"

namespace trunvale {
namespace {

// Orders on the floor: what is dropped lies on the water, and marks and the streak pass over shadows too.
constexpr int waterOrder = 10;
constexpr int markOrder = 35;
constexpr int streakOrder = 40;

/// Puts a figure in front of whoever stands on the same spot.
void bringForward(Animator& puppet) {
    puppet.object().figure()->order = 20;
}

// The lambda keeps only a view of the animation's name, so that text must outlive the template;
// the callers below pass string literals, which do.
Template overlay(std::string name, std::string_view animation) {
    return {std::move(name), [animation](Object& root) { addScreenPuppet(root.addChild("picture"), animation, 10); }};
}

}  // namespace

Template fumPrefab() {
    return {"fumPrefab", [](Object& root) {
                auto& puff = root.add<FumController>();
                // The picture hangs under this child and not directly on the root, so whatever
                // turns the child turns the picture with it.
                puff.fum_direction = root.addChild("fum_direction");
                puff.myAnimator = addStandingPuppet(*puff.fum_direction, "picture", "effects/fum");
                bringForward(*puff.myAnimator);
            }};
}

Template squashedLadyPrefab(bool avall) {
    return {avall ? "evilOldLady_aplastadaAvallPrefab" : "evilOldLady_aplastadaAmuntPrefab", [avall](Object& root) {
                // The root carries the sprite and the animator itself, with no child puppet
                // between, so the scale from drawing units to the world's goes on the root.
                root.setLocalScale(Vec3{worldPerDrawingUnit});
                root.add<Sprite>();
                root.add<Figure>();
                root.add<EvilAplastadaSkins>().CanviarSkin(avall, 0);
                addAnimator(root, "effects/aplastada");
            }};
}

Template mobilTrencatPrefab() {
    return {"mobilTrencatPrefab", [](Object& root) { addFloorPuppet(root, "picture", "effects/mobilTrencat"); }};
}

// The caller decides when the mark shows: the spear plays its clip while being built, the hungry
// woman on an event of her own clips.
Animator& addLandingMark(Object& root) {
    return addFloorPuppet(root, "mark", "effects/diana", markOrder);
}

Template llancaPrefab() {
    return {"llancaPrefab", [](Object& root) {
                root.add<Body>();
                auto& spear = root.add<LlancaController>();
                Animator& puppet = addStandingPuppet(root, "picture", "effects/llanca");
                // The mark is a sibling of the picture, not its child, so the spear's clips do not
                // carry it along.
                addLandingMark(root).play("spear");
                bringForward(puppet);
                puppet.on("LlancaAlTerra", spear, &LlancaController::LlancaAlTerra);
                // Its clip switches this joint on as the point comes down.
                Object& hit = puppet.object().child("hit");
                // Half a unit long, and from 0.1 on one side to 0.4 on the other across the aisle.
                // Contacts are reported for the player's tag alone.
                hit.add<Volume>(footprint(0.25F, -0.1F, 0.4F)).reportTo(spear, {tags::player});
            }};
}

Template fruitesPrefab() {
    return {"fruitesPrefab", [](Object& root) {
                root.setTag(tags::fruitesPodrides);
                root.add<Volume>(footprint(0.75F, -0.35F, 0.65F));
                addFloorPuppet(root, "picture", "effects/fruites");
            }};
}

Template desinfectantPrefab(bool alien) {
    return {"desinfectantPrefab", [alien](Object& root) {
                // The flag picks the tag, the length of the volume (1.2 against 1.0) and the
                // picture; the template's name is the same for both.
                root.setTag(alien ? tags::desinfectantAlien : tags::desinfectant);
                root.add<Body>();
                root.add<DesinfectantController>();
                root.add<Volume>(footprint(alien ? 0.6F : 0.5F, -0.1F, 0.5F));
                bringForward(
                    addStandingPuppet(root, "picture", alien ? "effects/desinfectantAlien" : "effects/desinfectant"));
            }};
}

Template blurMovimentRapidPrefab() {
    return {"blurMovimentRapidPrefab", [](Object& root) {
                root.setLocalScale({2, 3.5F, 1});
                root.add<Body>();
                root.add<blurMovimentRapidController>();
                Object& picture = addFloorPuppet(root, "picture", "effects/blurMoviment", streakOrder).object();
                // The controller lays the whole streak down.
                picture.setLocalRotation(Vec3{0});
            }};
}

Template monedesPrefab() {
    return {"monedesPrefab", [](Object& root) {
                root.setTag(tags::monedesAvar);
                // Both the picture and the heap hang under this child, so turning it keeps the
                // volume under the coins.
                Object& facing = root.addChild("monedesAvar_direction");
                root.add<MonedesAvarController>().monedesAvar_direction = facing;
                addFloorPuppet(facing, "picture", "effects/monedes").object().figure()->reach = 4;
                // Centred 1.5 ahead with a half length of 1.5, the volume runs from 0 to 3 in
                // front of the root; with the child turned round it runs from -3 to 0.
                Object& heap = facing.addChild("heap", {1.5F, 0, 0});
                // The volume sits on this child, so the child carries the tag as well as the root.
                heap.setTag(tags::monedesAvar);
                heap.add<Volume>(footprint(1.5F, -0.55F, 0.8F));
            }};
}

Template fregatPrefab() {
    return {"fregatPrefab", [](Object& root) {
                root.setTag(tags::fregat);
                root.add<Volume>(footprint(3.15F, -0.8F, 0.8F));
                addFloorPuppet(root, "picture", "effects/fregat", waterOrder).object().figure()->reach = 4;
            }};
}

Template explosioPrefab() {
    return overlay("explosioPrefab", "effects/explosio");
}

Template llamaradaPrefab() {
    return overlay("llamaradaPrefab", "effects/llamarada");
}

Template mocsPrefab() {
    return overlay("mocsPrefab", "effects/mocs");
}

}  // namespace trunvale
