/*
 * Builds the start of the shop under one "lobby" object: walls, floor markings, a cleaner who
 * follows a path, and fixed decoration. It also makes three alternative sets of tills and
 * cut-outs, which start inactive and are handed to the NivellManager. buildEntrance calls the
 * helpers in turn, and they share nothing but the materials and the parent they add to. The
 * trigger that releases the rivals hangs from the shop itself, so switching an entrance on or off
 * does not touch it.
 */
#include "level/NivellManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Path.h"
#include "run/Lanes.h"
#include "run/SeguirPath.h"
#include "run/Tags.h"
#include "scenes/rivals/Figures.h"
#include "scenes/shop/Parts.h"

// Nothing here stops a racer, so whatever stands up is behind the start or beyond the reach of the steering.

namespace trunvale {
namespace {

// The z of the shop front. The panes stand on it and the shelf shadow ends at it, so the two move
// together.
constexpr float shopFront = 5.8F;

void buildWalls(Object& lobby, const ShopMaterials& materials) {
    constexpr float height = 2, paneLength = 3, aisleStart = 5;
    Modeller walls(materials.estanteries_MAT);
    float x = aisleStart;
    for (const char* pane :
         {"_window", "_poster", "_door", "_window", "_door", "_poster", "_window", "_door", "_window"}) {
        walls.front(pane, {{x - paneLength, 0}, {x, height}}, shopFront);
        // Panes are placed from right to left, so after nine of them `x` is 5 - 27 = -22, the left
        // end of the front. The shelf shadow below relies on that final value.
        x -= paneLength;
    }
    // From the first shelves back to the shop front and on, out of sight.
    for (int panel = 0; panel < 4; ++panel) {
        // Four panels of 2 cover z from 3.8 to 11.8, crossing the shop front at 5.8.
        const float z = 3.8F + 2 * static_cast<float>(panel);
        walls.side("_wall", {{z, 0}, {z + 2, height}}, aisleStart);
    }
    // The low wall between the lobby and the stockroom.
    for (int panel = 0; panel < 6; ++panel) {
        // Six lengths of 2.5 run from x = -7.6 to -22.6, a little beyond the last pane's end at
        // -22.
        const float right = -7.6F - 2.5F * static_cast<float>(panel);
        walls.box({{right - 2.5F, 0, -5.75F}, {right, 0.7F, -5.4F}}, "_top", "_wall", "_end");
    }
    lobby.add<Mesh>(walls.model());

    Modeller marks(materials.floorMarks);
    marks.flat("shelfShadow", {{x, shopFront - 0.8F}, {aisleStart, shopFront}});
    marks.tile("startLine", {{-9.6F, -3}, {-9.2F, 3}}, 1, 6);
    marks.flat("mat", {{-14.2F, -1.3F}, {-11.6F, 1.3F}});
    marks.flat("lane", {{-9.2F, -0.9F}, {-1.5F, 0.9F}});
    marks.tile("chevron", {{-8.8F, -0.62F}, {-2.2F, 0.62F}}, 5, 1);
    // A change of material applies to the faces that follow, so the medallion comes last. A
    // marking added after it would look for its surface in terra_MAT instead of floorMarks.
    marks.use(materials.terra_MAT).flat("_medallion", {{-2.2F, -2.3F}, {2.4F, 2.3F}});
    lobby.add<Mesh>(marks.model(), Layer::Floor, FloorOrder::markings);
}

void addCleaner(Object& lobby) {
    Object& round = lobby.addChild("cleanerPath", {-6.9F, 0, 4.3F});
    // The points are offsets from "cleanerPath". In the lobby they span x from -9.4 to -3.9 and z
    // from 3.8 to 4.8, which keeps the cleaner in front of the shop front at 5.8.
    Path& path = round.add<Path>(
        std::vector<Vec3>{{-2.5F, 0, 0}, {-1, 0, 0.4F}, {1.5F, 0, 0.5F}, {3, 0, 0}, {1.5F, 0, -0.5F}, {-1, 0, -0.4F}});
    Object& cleaner = lobby.addChild("cleaner", path.pointAtDistance(0));
    auto& follower = cleaner.add<SeguirPath>();
    follower.path = path;
    follower.speed = 0.8F;
    addShadow(cleaner, 0.75F);
    addPuppet(addScaledCard(cleaner, "card", Vec3{0}, 1.1F), "shop/cleaner");
}

/// `corner` is the counter's lowest (x, z). Its cashier, if any, stands behind it.
void addTill(Object& entrance, const ShopMaterials& materials, Vec2 corner, void (*cashier)(Object&) = nullptr) {
    constexpr Vec3 size{2.8F, 0.7F, 0.8F};
    Object& till = entrance.addChild("till", {corner.x, 0, corner.y});
    Modeller counter(materials.estanteries_MAT);
    counter.box({Vec3{0}, size}, "_tillTop", "_tillFront", "_tillSide");
    till.add<Mesh>(counter.model());
    Modeller shadow(materials.floorMarks);
    modelShadow(shadow, {{0, 0}, {size.x, size.z}});
    till.add<Mesh>(shadow.model(), Layer::Floor, FloorOrder::shadows);

    // These stand on the counter at y = 0.7. addCutOut gives a floor shadow only at y = 0, so they
    // get none, while the lamp further down does.
    addCutOut(till, "shop/entrance/groceries", {0.6F, size.y, 0.3F});
    addCutOut(till, "shop/entrance/register", {2.4F, size.y, 0.3F}, 1.15F);
    // Without a cashier the till gets a paper bag and is finished. Otherwise the callback fills a
    // child at z = 0.9, just behind the counter's back edge at 0.8.
    if (!cashier) {
        addCutOut(till, "shop/entrance/paperBag", {1.5F, size.y, 0.3F});
        return;
    }
    addCutOut(till, "shop/entrance/lamp", {0.1F, 0, 0.95F}, 1.2F);
    cashier(till.addChild("cashier", {1.45F, 0, 0.9F}));
}

Object& addEntrance(Object& lobby, std::string name) {
    Object& entrance = lobby.addChild(std::move(name));
    // The sets overlap: top and middle both have a till at (-14.9, 1.9), middle and bottom both at
    // (-14.4, -3.6). Starting inactive keeps them from showing through each other.
    entrance.setActive(false);
    return entrance;
}

}  // namespace

void buildEntrance(Object& shop, const ShopMaterials& materials, NivellManager& builder) {
    Object& lobby = shop.addChild("lobby");
    buildWalls(lobby, materials);
    addCleaner(lobby);
    addCutOut(lobby, "shop/entrance/trolleys", {-16.6F, 0, 5}, 1.3F);
    addOrnament(lobby, materials, {-10.4F, 0, 3.7F}, 1.2F);
    addCutOut(lobby, "shop/entrance/gumballs", {-5.4F, 0, 5.3F}, 1.2F);
    addOrnament(lobby, materials, {1.6F, 0, 3.9F}, 1.3F);
    addOrnament(lobby, materials, {-5.5F, 0, -4.1F}, 1);
    addCutOut(lobby, "shop/entrance/baskets", {4.2F, 0, 3.8F}, 1.2F);

    Object& top = addEntrance(lobby, "caixersEntradaDalt");
    addTill(top, materials, {-14.9F, 1.9F}, buildCashierWoman);
    addTill(top, materials, {-2.9F, 3.4F}, buildCashierMan);
    addCutOut(top, "shop/entrance/baskets", {-12.4F, 0, -3}, 1.1F);
    addCutOut(top, "shop/entrance/trolleys", {-8.2F, 0, -4.1F}, 1.1F);
    builder.caixersEntradaDalt = top;

    Object& middle = addEntrance(lobby, "caixersEntradaMig");
    addTill(middle, materials, {-14.9F, 1.9F}, buildCashierMan);
    addTill(middle, materials, {-14.4F, -3.6F}, buildCashierWoman);
    addCutOut(middle, "shop/entrance/trolleys", {-2.4F, 0, 4}, 1.3F);
    addCutOut(middle, "shop/entrance/baskets", {-6.8F, 0, -4}, 1.1F);
    builder.caixersEntradaMig = middle;

    Object& bottom = addEntrance(lobby, "caixersEntradaBaix");
    addTill(bottom, materials, {-14.4F, -3.6F}, buildCashierMan);
    addTill(bottom, materials, {-9.6F, -4.1F});
    addCutOut(bottom, "shop/entrance/trolleys", {-13.4F, 0, 2.6F}, 1.3F);
    addCutOut(bottom, "shop/entrance/baskets", {-2.6F, 0, 4}, 1.1F);
    builder.caixersEntradaBaix = bottom;

    Object& release = shop.addChild("moureEnemicsTrigger", {-6, 0, 0});
    // One unit deep in x, round x = -6, so a racer going towards +x meets it after the start line
    // at -9.6 to -9.2.
    makeTrigger(release, tags::moureEnemics, Rect::centred({1, lanes::spacing}));
    builder.moureEnemicsTrigger = release;
}

}  // namespace trunvale
