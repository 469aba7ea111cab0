/*
 * Builds the finish under one "meta" object: the stand with its products, the decoration, and the
 * volumes that a player crosses on the way in. Everything is placed relative to meta, so its
 * position and scale carry the whole scene along. buildFinish creates meta and its trigger lines
 * first, then lets the helpers add to it, and returns meta with the parent of the products. The
 * stand's constants are shared by the steps, the shadow, the products and the rivals' obstacle,
 * which therefore stay aligned.
 */
#include "level/NivellManager.h"
#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/render/Figure.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "run/Lanes.h"
#include "run/ObstacleController.h"
#include "run/Tags.h"
#include "scenes/shop/Parts.h"

// Laid out for a player who comes from -x.

namespace trunvale {
namespace {

constexpr float standLeft = 0.5F, standRight = 4.7F, standFront = 0.2F, stepDepth = 0.62F, stepHeight = 0.5F;
// Two steps of 0.62 from z = 0.2 end at 1.44.
constexpr float standBack = standFront + 2 * stepDepth;
constexpr int productsPerStep = 6;

void addStand(Object& meta, const ShopMaterials& materials) {
    Modeller steps(materials.finish);
    constexpr float riser = standFront + stepDepth;
    steps.box({{standLeft, 0, standFront}, {standRight, stepHeight, riser}}, "step", "skirt", "side");
    // The back step is two boxes, one on the other, so each riser and side face covers the same
    // height of 0.5 as on the front step.
    steps.box({{standLeft, 0, riser}, {standRight, stepHeight, standBack}}, "step", "riser", "side");
    steps.box({{standLeft, stepHeight, riser}, {standRight, 2 * stepHeight, standBack}}, "step", "riser", "side");
    meta.add<Mesh>(steps.model());

    Modeller board(materials.finish);
    board.front("board", {{standLeft, 0}, {standRight, 1.3F}}, 0);
    // The board has an object of its own at the back edge, on top of the upper step, and is
    // modelled from y = 0 there. It reaches from y = 1 to 2.3.
    meta.addChild("board", {0, 2 * stepHeight, standBack}).add<Mesh>(board.model(), Layer::Figures);

    Modeller marks(materials.floorMarks);
    marks.flat("burst", {{-1.3F, -2.1F}, {1.2F, 0.3F}});
    // One column and seven rows over 1 by 7 make square copies of 1 by 1.
    marks.tile("chequer", {{-2.5F, -3.6F}, {-1.5F, 3.4F}}, 1, 7);
    modelShadow(marks, {{standLeft, standFront}, {standRight, standBack}});
    meta.add<Mesh>(marks.model(), Layer::Floor, FloorOrder::markings);

    addPuppet(addCard(meta, "balloons", {standRight + 0.5F, 0, 0.8F}), "shop/balloons");
    addOrnament(meta, materials, {-0.5F, 0, 2.9F}, 1.3F);
    addPuppet(addCard(meta, "balloons", {-3.3F, 0, 3.2F}), "shop/balloons").speed = 0.85F;
}

/// Rivals run on past the finish, and would run through the stand. The player has finished before reaching it.
void keepRivalsOff(Object& meta) {
    Object& stand = meta.addChild("stand", {standLeft, 0, 0});
    // One unit longer than the stand, so the volume and the end marker reach x = 5.7 where the
    // stand stops at 4.7.
    const float length = standRight - standLeft + 1;
    makeTrigger(stand, tags::obstacle, {{0, -3.5F}, {length, 3.5F}});
    auto& obstacle = stand.add<ObstacleController>();
    obstacle.puntBaix = stand.addChild("puntBaix", {0, 0, standFront});
    // The far marker is at z = 3.4, not at the stand's back edge of 1.44, so the blocked part
    // reaches almost to the volume's edge at 3.5.
    obstacle.puntAlt = stand.addChild("puntAlt", {0, 0, 3.4F});
    obstacle.puntLlargada = stand.addChild("puntLlargada", {length, 0, standFront});
    // -1 is the value that Props.cpp calls `lowSide`: the way past is on the side of low z, where
    // the stand leaves room.
    obstacle.anarSempreAmuntOAvall = -1;
    obstacle.calAvisar = false;
}

Object& addPicture(Object& parent, std::string name, std::string_view picture, Vec3 position, float scale) {
    Object& card = addScaledCard(parent, std::move(name), position, scale);
    // The offset grows by 95 for each unit of depth behind the stand's front, and 20 more puts the
    // picture ahead. A product on the back step at z = 1.18 gets 93 + 20 = 113, one on the front
    // step at 0.56 gets 34 + 20 = 54.
    card.add<Sprite>(&parent.world().assets().picture(picture));
    // Sorted as if just in front of the stand, which then hides nothing that flies off it.
    card.add<Figure>().order = static_cast<int>((position.z - standFront) * 95) + 20;
    return card;
}

Object& addProducts(Object& meta) {
    // 4.2 * 104 / 672 gives 0.65 between neighbours.
    constexpr float spacing = (standRight - standLeft) * 104 / 672;
    Object& products = meta.addChild("puntsAliments");
    for (int i = 0; i < 2 * productsPerStep; ++i) {
        // The first six products go on the upper step at the back and the next six on the lower
        // one in front. Columns run from -2.5 to 2.5 about the middle at 2.6, so x goes from 0.975
        // to 4.225.
        const float step = i < productsPerStep ? 1 : 0;
        const float column = static_cast<float>(i % productsPerStep) - 2.5F;
        const Vec3 at{(standLeft + standRight) / 2 + column * spacing, stepHeight * (step + 1) + 0.24F,
                      standFront + stepDepth * step + 0.36F};
        addPicture(products, "aliment" + std::to_string(i), "ui/products/iceCream", at, 0.86F);
    }
    return products;
}

Object& addLine(Object& meta, std::string name, std::string_view tag, float x) {
    Object& line = meta.addChild(std::move(name), {x, 0, 0});
    makeTrigger(line, tag, {{0, -lanes::spacing / 2}, {1, lanes::spacing / 2}});
    return line;
}

}  // namespace

Shop buildFinish(Object& shop, const ShopMaterials& materials, NivellManager& builder) {
    // posicioEnXParetFinal has to be set before this call, since the whole finish is placed 20
    // short of it.
    Object& meta = shop.addChild("meta", {builder.posicioEnXParetFinal - 20, 0, 0});
    makeTrigger(meta, tags::meta, {{0, -lanes::spacing / 2}, {1, lanes::spacing / 2}});
    addLine(meta, "paremCamera", tags::paremCamera, -3);
    builder.faltaPocTrigger = addLine(meta, "faltaPocTrigger", tags::faltaPoc, -100);
    builder.puntCarregar = meta.addChild("puntCarregar", {-0.4F, 0, -0.7F});
    builder.meta = meta;

    addStand(meta, materials);
    keepRivalsOff(meta);
    Object& products = addProducts(meta);
    addPicture(meta, "sparkleLeft", "shop/finish/sparkle", {standLeft + 0.2F, 1.5F, standBack - 0.2F}, 1.2F);
    addPicture(meta, "sparkleRight", "shop/finish/sparkle", {standRight - 0.1F, 0.9F, standFront + 0.2F}, 1.2F);
    addPicture(meta, "confetti", "shop/finish/confetti", {2.2F, 1, standFront}, 1);

    // A clip can only pose things for show, and the volumes have to turn round too.
    addAnimator(meta, "shop/finish").on("FaceLeft", [&meta] { meta.setLocalScale({-1, 1, 1}); });
    return {meta, products};
}

}  // namespace trunvale
