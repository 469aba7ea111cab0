/*
 * Assembles furniture from textured faces and turns it into a Furnishing that can be added to many
 * objects. Each part method first widens the common footprint through cover, then adds faces to
 * one solid model and, for loose goods, a separate model with its own position. done takes a
 * snapshot of all this and models a single shadow from the final footprint. The part methods
 * return the same Furniture, so calls can be chained.
 */
#include "scenes/shop/Furniture.h"

#include "platform/scene/Object.h"

namespace trunvale {
namespace {

// Low enough for a racer behind two tiers to be seen.
constexpr float boxHeight = 0.6F, trayHeight = 0.25F;

Box raised(const Rect& footprint, int tier, float height) {
    // Tiers are assumed to be equally high: with a height of 0.6, tier 1 reaches from 0.6 to 1.2.
    const float bottom = height * static_cast<float>(tier);
    return {{footprint.min.x, bottom, footprint.min.y}, {footprint.max.x, bottom + height, footprint.max.y}};
}

}  // namespace

void Furnishing::addTo(Object& object) const {
    // The models are shared pointers, so objects furnished from one Furnishing show the same
    // shapes.
    object.add<Mesh>(solid);
    object.add<Mesh>(shadow, Layer::Floor, FloorOrder::shadows);
    for (const Goods& heap : goods) object.addChild("goods", heap.at).add<Mesh>(heap.model, Layer::Figures);
}

// Only a reference to the materials is kept, so they must outlive the Furniture. A finished
// Furnishing does not depend on it.
Furniture::Furniture(const ShopMaterials& materials) : materials_(materials), solid_(materials.muntanyaCaixes_MAT) {}

Furniture& Furniture::closedBox(const Rect& footprint, int tier, int look) {
    // cover has to come before the faces are added, because it recognises the first part by the
    // solid still being empty.
    cover(footprint);
    const std::string n = std::to_string(look);
    solid_.use(materials_.muntanyaCaixes_MAT)
        .box(raised(footprint, tier, boxHeight), "_top" + n, "_front" + n, "_side" + n);
    return *this;
}

Furniture& Furniture::openBox(const Rect& footprint, int tier) {
    cover(footprint);
    const Box box = raised(footprint, tier, boxHeight);
    solid_.use(materials_.caixaVisible_MAT).box(box, "_top", "_front", "_side");
    Modeller heap(materials_.caixaVisible_MAT);
    heap.slope("_heap", -0.47F, 0.47F, {0, 0}, {0.72F, 0.42F});
    // The heap is modelled round x = 0 and placed at the middle of the box, on its top and 0.05
    // behind its front. For a box at the origin on tier 0 that is y = 0.6, and the heap rises to
    // 1.02.
    goods_.push_back({{footprint.centre().x, box.max.y, box.min.z + 0.05F}, heap.model()});
    return *this;
}

Furniture& Furniture::trays(Vec2 corner, std::initializer_list<int> stacks) {
    // Looks alternate along the row and start from the row's x, so rows that begin at x = 0, 1 and
    // 2 form a chequered pattern.
    int look = static_cast<int>(corner.x);
    for (const int count : stacks) {
        const Rect footprint{corner, corner + traySize};
        cover(footprint);
        const std::string n = std::to_string(look++ % 2);
        solid_.use(materials_.muntanyaCaixesBuides_MAT);
        for (int tier = 0; tier < count; ++tier) {
            solid_.box(raised(footprint, tier, trayHeight), "_top" + n, "_front" + n, "_side" + n);
        }
        corner.y += traySize.y;
    }
    return *this;
}

Furniture& Furniture::fruitStand(Vec2 size) {
    constexpr float front = 0.5F, back = 0.85F;
    constexpr int crates = 3;
    cover({{0, 0}, size});
    solid_.use(materials_.estanteriaFruites_MAT).front("_front", {{0, 0}, {size.x, front}}, 0);
    solid_.slope("_top", 0, size.x, {0, front}, {size.y, back});
    for (const float x : {0.0F, size.x}) {
        // The top slopes, so the side is no rectangle and needs its four corners spelt out: 0.5
        // high in front and 0.85 behind.
        solid_.quad("_side", {{{x, 0, 0}, {x, 0, size.y}, {x, back, size.y}, {x, front, 0}}});
    }
    Modeller heaps(materials_.estanteriaFruites_MAT);
    for (int crate = 0; crate < crates; ++crate) {
        // For a width of 2.8 the heaps are centred at about 0.49, 1.4 and 2.31. Each starts level
        // with the stand's front edge and ends 0.25 above its back edge.
        const float x = size.x / 2 + static_cast<float>(crate - 1) * size.x * 0.326F;
        heaps.slope("_heap" + std::to_string(crate), x - 0.5F, x + 0.5F, {0, front}, {size.y, back + 0.25F});
    }
    goods_.push_back({{0, 0, 0.02F}, heaps.model()});
    return *this;
}

Furniture& Furniture::freezer(Vec2 size) {
    cover({{0, 0}, size});
    solid_.use(materials_.congelador_MAT).box(raised({{0, 0}, size}, 0, 0.75F), "_top", "_front", "_side");
    return *this;
}

Furniture& Furniture::fridge(Vec2 size) {
    // The hood is a quarter of an ellipse and then a flat top, as the picture of the side has it.
    constexpr float base = 0.45F, top = 1.15F, curvedPart = 0.72F;
    constexpr int facets = 8;
    // A depth of 1.4 gives a curve 0.9 deep. It starts at (z, y) = (0, 0.45), passes (0.26, 0.94)
    // halfway and ends at (0.9, 1.15).
    const float curveDepth = size.y * 9 / 14;
    const auto onCurve = [&](float t) {
        return Vec2{curveDepth * (1 - std::cos(t * pi / 2)), base + (top - base) * std::sin(t * pi / 2)};
    };
    cover({{0, 0}, size});
    solid_.use(materials_.nevera_MAT).front("_front", {{0, 0}, {size.x, base}}, 0);
    for (int facet = 0; facet < facets; ++facet) {
        const float from = static_cast<float>(facet) / facets;
        const float to = static_cast<float>(facet + 1) / facets;
        // The eight facets share the lower 0.72 of the "_hood" picture in equal strips, and the
        // flat top continues from there, so the picture runs on without a jump.
        solid_.slope("_hood", 0, size.x, onCurve(from), onCurve(to)).part = {{0, from * curvedPart},
                                                                             {1, to * curvedPart}};
    }
    solid_.slope("_hood", 0, size.x, onCurve(1), {size.y, top}).part.min.y = curvedPart;
    // The sides are full rectangles up to the top, so the rounded outline comes from their
    // picture. The curve above must keep to that picture's proportions.
    for (const float x : {0.0F, size.x}) solid_.side("_side", {{0, 0}, {size.y, top}}, x);
    return *this;
}

Furnishing Furniture::done() const {
    Modeller shadow(materials_.floorMarks);
    modelShadow(shadow, footprint_);
    return {solid_.model(), shadow.model(), goods_};
}

void Furniture::cover(const Rect& area) {
    // The first area replaces the default rectangle. Merging with it instead could stretch the
    // footprint to a place where nothing stands.
    footprint_ = solid_.empty() ? area : footprint_.including(area.min).including(area.max);
}

}  // namespace trunvale
