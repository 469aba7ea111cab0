/*
 * Builds the mesh of one run of shop shelves from a bay count, a lean, a depth and a seed.
 * modelShelving lays the bays along +x, dealing the goods from a Stock as it goes, then adds the
 * end panels, a separate floor shadow and, if asked for, the signs. Stock and modelSigns each
 * start a generator of their own from the run's seed, so turning signs on does not change the
 * goods. addTo hangs the finished models on an object.
 */
#include "scenes/shop/Shelving.h"

#include <numeric>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Object.h"

namespace trunvale {
namespace {

constexpr float height = 2, plinthHeight = 0.1F, rowHeight = 0.56F;
constexpr int rows = 3;
/// Every stage's sheet has this many pictures of goods, each half a bay long.
constexpr int kindsOfGoods = 36;

/// Deals the goods like cards, so that none comes twice within six bays. It draws nothing from the race's generator.
class Stock {
public:
    explicit Stock(unsigned seed) : deck_(kindsOfGoods) {
        Random random(seed);
        std::iota(deck_.begin(), deck_.end(), 0);
        // A Fisher-Yates shuffle: the bound i + 1 lets a card stay where it is.
        for (int i = kindsOfGoods - 1; i > 0; --i) std::swap(deck_[i], deck_[random.below(0, i + 1)]);
    }

    /// A second round is dealt one card on, which puts everything on another row.
    std::string next() {
        // The quotient counts finished rounds. Picks 0 to 35 take cards 0 to 35, pick 36 takes
        // card 37 % 36 = 1, and pick 71 closes the second round with card 0.
        const int card = dealt_ + dealt_ / kindsOfGoods;
        ++dealt_;
        return "_goods" + std::to_string(deck_[card % kindsOfGoods]);
    }

private:
    std::vector<int> deck_;
    int dealt_ = 0;
};

Model modelSigns(const ShopMaterials& materials, const Shelving& run) {
    Random random(run.seed);
    Modeller signs(materials.estanteries_MAT);
    bool offer = false;
    // Posts count from 1, so no sign hangs at the run's left end, and a run of one bay gets none.
    for (int post = random.below(1, 3); post < run.bays; post += random.below(2, 5)) {
        const float x = Shelving::bayLength * static_cast<float>(post);
        const float y = random.between(0.75F, 1.15F);
        signs.slope(offer ? "_offer" : "_sign", x - 0.3F, x + 0.3F, {-0.15F, y}, {0.2F, y + 0.5F});
        offer = !offer;
    }
    return signs.model();
}

}  // namespace

ShelfModels modelShelving(const ShopMaterials& materials, const Shelving& run) {
    // The face leans back evenly with height: at y = 1, half of the 2 high shelf, it is lean / 2
    // deep. A positive proud brings the point forward, towards -z.
    const auto onFace = [&](float y, float proud = 0) { return Vec2{run.lean * y / height - proud, y}; };
    const float length = Shelving::bayLength * static_cast<float>(run.bays);
    Stock stock(run.seed);
    Modeller shelves(materials.estanteries_MAT);
    for (int bay = 0; bay < run.bays; ++bay) {
        const float left = Shelving::bayLength * static_cast<float>(bay);
        const float right = left + Shelving::bayLength;
        const float middle = (left + right) / 2;
        shelves.slope("_plinth", left, right, onFace(0), onFace(plinthHeight));
        float y = plinthHeight;
        for (int row = 0; row < rows; ++row, y += rowHeight) {
            shelves.slope(stock.next(), left, middle, onFace(y), onFace(y + rowHeight));
            shelves.slope(stock.next(), middle, right, onFace(y), onFace(y + rowHeight));
        }
        // The loop leaves y at 0.1 + 3 * 0.56 = 1.78, so the header fills the last 0.22, and the
        // posts below stop where it begins.
        shelves.slope("_header", left, right, onFace(y), onFace(height));
        shelves.flat("_top", {{left, run.lean}, {right, run.depth}}, height);
        // Half a post at each end, so that runs join up.
        shelves.slope("_post", left, left + 0.055F, onFace(0, 0.01F), onFace(y, 0.01F)).part.min.x = 0.5F;
        shelves.slope("_post", right - 0.055F, right, onFace(0, 0.01F), onFace(y, 0.01F)).part.max.x = 0.5F;
    }
    // The panels sit slightly inside the run's ends, top and face, so they share no plane with
    // those or with the end of an adjoining run.
    for (const float x : {0.002F, length - 0.002F}) {
        const float lean = run.lean + 0.004F;
        constexpr float top = height - 0.004F;
        shelves.quad("_end", {{{x, 0, 0.004F}, {x, 0, run.depth}, {x, top, run.depth}, {x, top, lean}}});
    }

    Modeller shadow(materials.floorMarks);
    shadow.flat("shelfShadow", {{0, -0.8F}, {length, 0.05F}});
    return {shelves.model(), shadow.model(), run.signs ? modelSigns(materials, run) : nullptr};
}

void ShelfModels::addTo(Object& object) const {
    object.add<Mesh>(shelves);
    object.add<Mesh>(shadow, Layer::Floor, FloorOrder::shadows);
    if (signs) object.addChild("signs", {0, 0, -0.05F}).add<Mesh>(signs, Layer::Figures);
}

}  // namespace trunvale
