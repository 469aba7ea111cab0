/*
 * Builds the round next-level button, whose six segments fill up with products. From back to front
 * come the base, the dark product shapes, the locked middle, then a fixed and a fresh layer of
 * segments, and the texts on top. Both layers use the same positions and begin hidden, so the
 * results code shows progress by switching on single segments and, at the end, a middle. The
 * sockets compute by sine and cosine the same places that the segments reach by rotation, so the
 * two must agree.
 */
#include "platform/render/Sprite.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

// Clockwise from the top, 60 degrees apart. The index sets the angle and the name goes into the
// object names, so the order cannot be changed freely.
constexpr std::array<const char*, 6> segmentNames{"N", "NE", "SE", "S", "SW", "NW"};
constexpr float socketRadius = 181;

Object& addSegment(const RaceInterface& ui, Object& ring, std::size_t index, const std::string& look,
                   const std::string& suffix) {
    const std::string where = segmentNames[index];
    const float degrees = -60 * static_cast<float>(index);
    Object& segment = addSprite(ring, "nextLevelButton_verd" + where + suffix, "ui/hud/ring_segment_" + look).object();
    // Negative degrees turn clockwise: index 1 is turned by -60 and lands at NE.
    segment.setLocalRotation({0, 0, degrees});
    Object& disc = addSprite(segment, (suffix.empty() ? "cercleAnimat_" : "cercleFix_") + where,
                             "ui/hud/ring_disc_" + look, {0, socketRadius})
                       .object();
    // Turned back by the same angle, so that the product stays upright wherever its segment
    // points.
    disc.setLocalRotation({0, 0, -degrees});
    addProduct(ui, disc, "nextLevelButton_aliment" + where + suffix, {{0, 0}, Vec2{80}});
    segment.setActive(false);
    return segment;
}

UnlockRing::Layer addLayer(const RaceInterface& ui, Object& ring, const std::string& look, const std::string& suffix) {
    UnlockRing::Layer layer;
    for (std::size_t i = 0; i < segmentNames.size(); ++i) layer.segments[i] = addSegment(ui, ring, i, look, suffix);
    layer.middle = addSprite(ring, "nextLevelButton_verdMig" + suffix, "ui/hud/ring_middle_" + look).object();
    layer.middle->setActive(false);
    return layer;
}

/// The shape of the product that is still to be won.
void addSockets(const RaceInterface& ui, Object& ring) {
    for (std::size_t i = 0; i < segmentNames.size(); ++i) {
        const float angle = radians(60 * static_cast<float>(i));
        // Index 1 gives 181 times (0.866, 0.5), about (157, 90.5), which is where the disc of
        // segment NE comes to lie.
        Image& shape =
            addProduct(ui, ring, "socket", {Vec2{std::sin(angle), std::cos(angle)} * socketRadius, Vec2{72}});
        shape.silhouette = true;
        shape.colour = palette::plum.withAlpha(0.55F);
    }
}

}  // namespace

void addNextLevelButton(const RaceInterface& ui, Object& screen, Vec2 at) {
    ResultsScreen& results = ui.manager.results;
    Object& ring = addBox(screen, "nextLevelButton", {at, Vec2{490}});
    ring.setLocalScale(Vec3{1.04F});
    onClick(ring.add<Button>(), "ApretarBotoNextLevel", ui.manager, &PartidaManager::ApretarBotoNextLevel);

    addSprite(ring, "base", "ui/hud/ring_base");
    addSockets(ui, ring);
    addSprite(ring, "locked", "ui/hud/ring_middle_locked");
    addSprite(ring, "padlock", "ui/kit/icon_padlock", {0, 82}, 0.55F);
    results.ring.fixed = addLayer(ui, ring, "fixed", "_fix");
    results.ring.animated = addLayer(ui, ring, "fresh", "");
    // The arrow hangs from the middle, and so shows only when that middle is switched on and
    // covers the padlock.
    for (const Ref<Object>& middle : {results.ring.fixed.middle, results.ring.animated.middle}) {
        addMotion(addSprite(*middle, "arrow", "ui/kit/icon_next", {0, 82}, 0.52F).object(), "nudge");
    }

    results.nextLevelText = addPhrase(ui, ring, "nextLevelText", "nextLevel", heading(44), {{0, 6}, {206, 98}});
    results.numeroDelNextLevelText =
        addLabel(ring, "numeroDelNextLevelText", heading(42, palette::yellow), {{0, -68}, {160, 52}});

    Object& stars = addBox(ring, "nextLevelButton_estrelles", {});
    addMotion(addSprite(stars, "stars", "ui/hud/ring_stars", {0, 0}, 0.94F).object(), "spin");
    stars.setActive(false);
    results.ring.estrelles = stars;

    // It hangs below the ring: the ring's box ends at -245 and the hint begins at -256.
    results.ring.lockedHint = addPhrase(ui, ring, "lockedHint", "getSix", heading(38), {{0, -302}, {490, 92}}).object();
    results.ring.lockedHint->setActive(false);
}

}  // namespace trunvale
