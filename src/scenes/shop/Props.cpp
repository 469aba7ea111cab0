/*
 * Prepares the templates from which obstacles and weapon boxes are later built, and stores them in
 * the NivellManager. An obstacle is put together as Furniture, frozen into an Obstacle with its
 * models and footprint, and captured by value in a Template's function. Running that function adds
 * the models, markers, controller and volume to a given root. Weapon boxes skip the furniture and
 * use a puppet whose pictures are exchanged.
 */
#include "level/NivellManager.h"
#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/physics/Volume.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "run/ObstacleController.h"
#include "run/Tags.h"
#include "scenes/shop/Furniture.h"
#include "scenes/shop/Parts.h"

namespace trunvale {
namespace {

constexpr float halfAisle = 3.5F;
// Values for anarSempreAmuntOAvall: which side of the prop racers should pass on, with 0 leaving
// it to whichever is nearer.
constexpr int nearerSide = 0, highSide = 1, lowSide = -1;

/// Its markers come from its models' footprint, so what is seen is what blocks.
struct Obstacle {
    // Takes a snapshot, so the Furniture may be a temporary that dies after the call.
    explicit Obstacle(const Furniture& furniture, int side = nearerSide)
        : furnishing(furniture.done()), footprint(furniture.footprint()), passSide(side) {}

    /// The volume spans the aisle from `lowZ` to `highZ`, not just the footprint: a racer beside a prop has to know
    /// of it before steering into it.
    void build(Object& root, float lowZ = -halfAisle, float highZ = halfAisle) const {
        Object& body = root.addChild("body");
        furnishing.addTo(body);
        auto& controller = root.add<ObstacleController>();
        controller.puntBaix = body.addChild("puntBaix", {0, 0, footprint.min.y});
        controller.puntAlt = body.addChild("puntAlt", {0, 0, footprint.max.y});
        controller.puntLlargada = body.addChild("puntLlargada", {footprint.max.x, 0, footprint.min.y});
        controller.anarSempreAmuntOAvall = passSide;
        // The volume starts at x = 0 whatever the footprint's lower x, so props have to be
        // modelled from x = 0 towards +x.
        makeTrigger(root, tags::obstacle, {{0, lowZ}, {footprint.max.x, highZ}});
        // Must follow makeTrigger, which adds the Volume that is fetched here.
        root.get<Volume>().reportTo(controller, {tags::detectorAlarma});
    }

    Furnishing furnishing;
    Rect footprint;
    int passSide;
};

Template prop(std::string name, const Furniture& furniture, int passSide = nearerSide) {
    // The lambda owns its Obstacle, so the template can run after designProps has returned. The
    // models are made once, here, and shared by whatever is built from them.
    return {std::move(name), [obstacle = Obstacle(furniture, passSide)](Object& root) { obstacle.build(root); }};
}

Rect boxAt(float x, float z, float depth = 0.95F) {
    return {{x, z}, {x + 1, z + depth}};
}

/// Two boxes by two from `z` on.
Furniture fourBoxes(const ShopMaterials& materials, float z) {
    Furniture pile(materials);
    // Looks 0 and 1 alternate in both directions, and the second row starts 0.95 further on, which
    // is boxAt's default depth. The pile covers 2 by 1.9.
    pile.closedBox(boxAt(0, z), 0, 0).closedBox(boxAt(1, z), 0, 1);
    pile.closedBox(boxAt(0, z + 0.95F), 0, 1).closedBox(boxAt(1, z + 0.95F), 0, 0);
    return pile;
}

Furniture sixBoxes(const ShopMaterials& materials) {
    Furniture pile(materials);
    for (int row = 0; row < 3; ++row) {
        const auto z = static_cast<float>(row);
        pile.closedBox(boxAt(0, z, 1), 0, row % 2).closedBox(boxAt(1, z, 1), 0, 1 - row % 2);
    }
    // The upper boxes lie within the 2 by 3 of the lower ones, so they leave the footprint
    // unchanged. They overlap in x but not in z: one starts at 1.55, the other ends at 1.45.
    pile.closedBox(boxAt(0.08F, 1.55F), 1, 1).openBox(boxAt(0.85F, 0.5F), 1);
    return pile;
}

Template boxesOnBothSides(const ShopMaterials& materials) {
    // Each pile's volume reaches a player anywhere in the gap, but not a runner who is still dodging the other pile.
    constexpr float pastTheMiddle = 0.85F;
    // The piles cover z from -3.4 to -1.5 and from 1.5 to 3.4. Their pass sides point at each
    // other, so both send racers into the gap of 3 between them.
    const Obstacle low(fourBoxes(materials, -3.4F).openBox(boxAt(0.5F, -3.1F), 1), highSide);
    const Obstacle high(fourBoxes(materials, 1.5F).closedBox(boxAt(0.4F, 2.1F), 1, 1), lowSide);
    return {"caixesDaltBaix_prefab", [low, high](Object& root) {
                // The root has no volume or controller of its own; those sit on "baix" and "dalt",
                // each built as a complete obstacle.
                root.setTag(tags::obstacle);
                Object& both = root.addChild("body");
                low.build(both.addChild("baix"), -halfAisle, pastTheMiddle);
                high.build(both.addChild("dalt"), -pastTheMiddle, halfAisle);
            }};
}

enum class Wings { Right, Left, Both };

/// Five stacks of trays against one side of the aisle, with a lower row before them, behind them or both.
Template trayWall(std::string name, const ShopMaterials& materials, int passSide, Wings wings) {
    // Five stacks of 0.84 are 4.2 deep. With highSide the wall covers z from -3.42 to 0.78 and
    // leaves the high side open; otherwise it covers -0.9 to 3.3 and leaves the low side.
    Vec2 corner{0, passSide == highSide ? -3.42F : -0.9F};
    Furniture wall(materials);
    const auto addRow = [&](std::initializer_list<int> stacks) {
        wall.trays(corner, stacks);
        // Each row begins one tray further along x, so the order of the addRow calls is the order
        // in the aisle.
        corner.x += Furniture::traySize.x;
    };
    // Left and Both get the lower row before the tall one, Right and Both the one after it. Both
    // is therefore three rows long, the others two.
    if (wings != Wings::Right) addRow({2, 1, 2, 2, 1});
    addRow({3, 4, 4, 3, 3});
    if (wings != Wings::Left) addRow({1, 2, 2, 1, 2});
    return prop(std::move(name), wall, passSide);
}

Template weaponBox(std::string name, std::string_view tag, const std::string& goods) {
    // `tag` is captured as a view, so its text must outlive the template, as a constant does.
    // `sheet` is a string of its own.
    return {std::move(name), [tag, sheet = "shop/weaponBoxes/" + goods](Object& root) {
                makeTrigger(root, tag, Rect::centred(Vec2{1.1F}));
                addShadow(root, 1.1F);
                Object& card = addScaledCard(root, "card", {0, 0, -0.1F}, 1.2F);
                // The puppet has to be added first, because it brings the "goods" and "crate"
                // parts whose pictures are replaced below.
                addPuppet(card, "shop/weaponBox");
                Assets& assets = root.world().assets();
                card.descendant("goods").get<Sprite>().picture = &assets.picture(sheet);
                card.descendant("crate").get<Sprite>().picture = &assets.picture(sheet + "Crate");
            }};
}

}  // namespace

void designProps(const ShopMaterials& materials, NivellManager& builder) {
    // Makes a fresh Furniture for each prop. The chained calls return a reference to that
    // temporary, which lives until the end of the statement, long enough for prop to copy what it
    // needs.
    const auto one = [&] { return Furniture(materials); };
    builder.caixaX1_prefab = prop("caixaX1_prefab", one().openBox(boxAt(0, 0, 0.9F), 0));
    builder.caixesX4_prefab = prop("caixesX4_prefab", fourBoxes(materials, 0));
    builder.caixesX6_prefab = prop("caixesX6_prefab", sixBoxes(materials));
    builder.caixesDaltBaix_prefab = boxesOnBothSides(materials);
    builder.congelador_prefab = prop("congelador_prefab", one().freezer({2.6F, 1.6F}));
    builder.estanteriaFruites_prefab = prop("estanteriaFruites_prefab", one().fruitStand({2.8F, 1.2F}));
    builder.neveraArrodonida_prefab = prop("neveraArrodonida_prefab", one().fridge({1.8F, 1.4F}));

    builder.safates1_prefab = prop("safates1_prefab", one().trays({0, 0}, {3}));
    builder.safates2_prefab = prop("safates2_prefab", one().trays({0, 0}, {3, 4}));
    builder.safates3_prefab = prop("safates3_prefab", one().trays({0, 0}, {2, 4, 3}));
    builder.safates4_prefab = prop("safates4_prefab", one().trays({0, 0}, {3, 4, 2, 3}));
    builder.safates5_prefab = prop("safates5_prefab", one().trays({0, 0}, {2, 3, 4, 2, 3}));
    // Baix and Dalt tell where the wall stands, while the pass side is the opposite one: a wall at
    // low z is passed on the high side.
    builder.safates5BaixD_prefab = trayWall("safates5BaixD_prefab", materials, highSide, Wings::Right);
    builder.safates5BaixE_prefab = trayWall("safates5BaixE_prefab", materials, highSide, Wings::Left);
    builder.safates5BaixED_prefab = trayWall("safates5BaixED_prefab", materials, highSide, Wings::Both);
    builder.safates5DaltD_prefab = trayWall("safates5DaltD_prefab", materials, lowSide, Wings::Right);
    builder.safates5DaltE_prefab = trayWall("safates5DaltE_prefab", materials, lowSide, Wings::Left);
    builder.safates5DaltED_prefab = trayWall("safates5DaltED_prefab", materials, lowSide, Wings::Both);

    builder.caixaSindria_prefab = weaponBox("caixaSindria_prefab", tags::caixaSindria, "sindria");
    builder.caixaTomates_prefab = weaponBox("caixaTomates_prefab", tags::caixaTomates, "tomates");
    builder.caixaSabatilles_prefab = weaponBox("caixaSabatilles_prefab", tags::caixaSabatilles, "sabatilles");
}

}  // namespace trunvale
