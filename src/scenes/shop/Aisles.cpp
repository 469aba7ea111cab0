#include "level/CameraFollower.h"
#include "level/EstanteriesController.h"
#include "level/NivellManager.h"
#include "platform/scene/Object.h"
#include "run/Construc.h"
#include "run/Lanes.h"
#include "run/Tags.h"
#include "scenes/shop/Furniture.h"
#include "scenes/shop/Parts.h"
#include "scenes/shop/Shelving.h"

namespace trunvale {
namespace {

/// The goods come round again after this many groups.
constexpr unsigned kindsOfGroup = 7;
constexpr float shelfFace = 3.4F;
/// Beyond an aisle's end, where no turning rival reaches.
constexpr float wallFace = 6.2F;
constexpr float wallSection = 10;
/// The walls run down to here, out of sight of the last aisle.
constexpr float wallsEnd = -65.4F;

void buildFloor(Object& shop, const ShopMaterials& materials) {
    constexpr float tileSize = 4;
    Modeller tiles(materials.terra_MAT);
    tiles.tile("_tile", {{-16, 0}, {16, 24}}, 8, 6);
    Object& floor = shop.addChild("terra");
    floor.add<Mesh>(tiles.model(), Layer::Floor, FloorOrder::tiles);
    floor.add<CameraFollower>(tileSize);

    // The lamps' reflection travels with the eye, as on any polished floor.
    Modeller streaks(materials.floorMarks);
    streaks.flat("gloss", {{-9, 4}, {-3, 13}});
    streaks.flat("gloss", {{-2.5F, 5}, {2, 12}});
    streaks.flat("gloss", {{3, 4}, {8, 13}});
    Object& shine = shop.addChild("shine");
    shine.add<Mesh>(streaks.model(), Layer::Floor, FloorOrder::shine);
    shine.add<CameraFollower>();
}

/// Shows one of its children, by where its group of shelves stands. Groups only move while they are out of view.
class Restocker : public Component {
public:
    void onFrame(float /*dt*/) override {
        const Vec3 at = object().position();
        const auto place = static_cast<std::size_t>(std::abs(at.x / EstanteriesController::groupLength) +
                                                    3 * std::abs(at.z / lanes::spacing));
        const auto& stocks = object().children();
        for (std::size_t i = 0; i < stocks.size(); ++i) stocks[i]->setActive(i == place % stocks.size());
    }
};

Object& addShelfGroup(Object& shop, const std::vector<ShelfModels>& stocks, int number, float x, float z) {
    Object& group = shop.addChild("estanteries_grup" + std::to_string(number), {x, 0, z});
    group.setActive(false);
    group.add<EstanteriesController>();
    Object& shelves = group.addChild("shelves");
    for (const ShelfModels& stock : stocks) stock.addTo(shelves.addChild("stock", {0, 0, shelfFace}));
    shelves.add<Restocker>();
    return group;
}

/// What is seen over one section of a wall. It is all beyond the racers' reach.
void addStockroom(Object& section, const ShopMaterials& materials, int variant) {
    Object& room = section.addChild("stockroom", {wallFace + 1.4F, 0, -wallSection});
    Modeller floor(materials.floorMarks);
    floor.tile("concrete", {{-0.5F, 0}, {11.5F, wallSection}}, 6, 5);
    floor.tile("hazard", {{0.9F, 0}, {1.2F, wallSection}}, 1, 10);
    room.add<Mesh>(floor.model(), Layer::Floor, FloorOrder::markings);

    const auto box = [](float x, float z) { return Rect{{x, z}, {x + 1, z + 0.95F}}; };
    Furniture pile(materials);
    pile.closedBox(box(0, 0), 0, 0).closedBox(box(1, 0), 0, 1).closedBox(box(0, 0.95F), 0, 1);
    pile.closedBox(box(1, 0.95F), 0, 0).closedBox(box(0.3F, 0.7F), 1, variant % 2);
    const Furnishing boxes = pile.done();
    const Furnishing trays = Furniture(materials).trays({0, 0}, {2, 4}).trays({1, 0}, {3, 5}).done();
    const bool odd = variant % 2 != 0;
    (odd ? boxes : trays).addTo(room.addChild("pile", {1.9F, 0, 0.8F}));
    (odd ? trays : boxes).addTo(room.addChild("pile", {2.2F, 0, 6.6F}));
    boxes.addTo(room.addChild("pile", {5.4F, 0, 3.6F}));
    trays.addTo(room.addChild("pile", {6, 0, 7.6F}));

    if (odd) {
        addCutOut(room, "shop/entrance/trolleys", {3.1F, 0, 4.7F});
        return;
    }
    Object& works = room.addChild("works", {2.7F, 0, 4.6F});
    works.add<Construc>();
    addCutOut(works, "shop/entrance/barrier", {0, 0, 0.2F}, 1.15F);
    addCutOut(works, "shop/entrance/cone", {1.1F, 0, -0.2F});
}

/// A painted lane round the end of the shelves between an aisle and the next, with the shop's emblem inside it.
Model modelTurn(const ShopMaterials& materials) {
    constexpr Vec2 radius{5.6F, lanes::spacing / 2};
    constexpr int pieces = 40;
    struct Station {
        Vec3 at, ahead, left;
    };
    const auto station = [&](int piece) {
        const float angle = pi * static_cast<float>(piece) / pieces;
        const Vec3 ahead = direction({radius.x * std::cos(angle), 0, -radius.y * std::sin(angle)});
        return Station{{radius.x * std::sin(angle), 0, radius.y * std::cos(angle)}, ahead, {-ahead.z, 0, ahead.x}};
    };
    Modeller turn(materials.floorMarks);
    for (int piece = 0; piece < pieces; ++piece) {
        const Station from = station(piece);
        const Station to = station(piece + 1);
        constexpr float half = 0.9F;
        turn.quad("lane", {from.at - from.left * half, to.at - to.left * half, to.at + to.left * half,
                           from.at + from.left * half});
    }
    for (int piece = 2; piece < pieces; piece += 4) {
        const Station arrow = station(piece);
        const Vec3 ahead = arrow.ahead * 0.6F;
        const Vec3 left = arrow.left * 0.6F;
        turn.quad("chevron",
                  {arrow.at - ahead - left, arrow.at + ahead - left, arrow.at + ahead + left, arrow.at - ahead + left});
    }
    turn.use(materials.terra_MAT).flat("_medallion", {{-0.4F, -2}, {3.6F, 2}});
    return turn.model();
}

struct AisleEnd {
    std::string_view turnTag, signTag;
    /// Racers turn here out of this aisle and every second one after it.
    int firstAisle;
    int wallSections;
};

/// Laid out for the end at which racers run towards +x; the other is its mirror image.
void buildAisleEnd(Object& end, const ShopMaterials& materials, const AisleEnd& design) {
    // One volume across all the aisles, since a racer that entered a second one would turn twice. A racer's centre is
    // 5 short of the end when its front enters.
    makeTrigger(end.addChild("turn"), design.turnTag, {{-4.4F, wallsEnd}, {-3.4F, lanes::spacing}});
    // Past the place of the finish, so that the last aisle shows no sign.
    makeTrigger(end.addChild("turnSign"), design.signTag, {{-18, wallsEnd}, {-17, lanes::spacing}});

    const Model turn = modelTurn(materials);
    for (int aisle = design.firstAisle; aisle < Chapter::mostAisles; aisle += 2) {
        const Vec3 pivot{-3.6F, 0, lanes::spacing * (0.5F - static_cast<float>(aisle))};
        end.addChild("lane", pivot).add<Mesh>(turn, Layer::Floor, FloorOrder::markings);
    }

    for (int i = 1; i <= design.wallSections; ++i) {
        Object& section = end.addChild("section", {0, 0, wallsEnd + wallSection * static_cast<float>(i)});
        // The camera looks along these shelves, so they lean far back to show their goods.
        Object& shelves = section.addChild("shelves", {wallFace, 0, 0});
        shelves.setLocalRotation({0, 90, 0});
        const auto seed = static_cast<unsigned>(10 * design.firstAisle + i);
        modelShelving(materials, {.bays = 4, .depth = 1.4F, .lean = 1, .seed = seed}).addTo(shelves);
        addStockroom(section, materials, i);
    }
}

}  // namespace

void buildAisles(Object& shop, const ShopMaterials& materials, NivellManager& builder) {
    buildFloor(shop, materials);
    std::vector<ShelfModels> stocks;
    for (unsigned seed = 1; seed <= kindsOfGroup; ++seed) {
        stocks.push_back(
            modelShelving(materials, {.bays = 8, .depth = 0.4F, .lean = 0.1F, .seed = seed, .signs = true}));
    }
    builder.estanteries_grup[0] = addShelfGroup(shop, stocks, 1, 5, 0);
    builder.estanteries_grup[1] = addShelfGroup(shop, stocks, 2, 25, 0);
    builder.estanteries_grup[2] = addShelfGroup(shop, stocks, 3, 5, -lanes::spacing);
    builder.estanteries_grup[3] = addShelfGroup(shop, stocks, 4, 25, -lanes::spacing);

    Object& farEnd = shop.addChild("paretFinal", {builder.posicioEnXParetFinal, 0, 0});
    buildAisleEnd(farEnd, materials, {tags::canviSentitDretaAEsq, tags::colliderCartellGirDreta, 1, 8});
    builder.paretFinal = farEnd;

    // This wall stops short of the first aisle, which comes in from the entrance.
    Object& nearEnd = shop.addChild("paretInici");
    nearEnd.setLocalScale({-1, 1, 1});
    buildAisleEnd(nearEnd, materials, {tags::canviSentitEsqADreta, tags::colliderCartellGirEsquerra, 2, 6});
}

}  // namespace trunvale
