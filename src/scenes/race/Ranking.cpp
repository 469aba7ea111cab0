/*
 * Lays out the receipt that shows the leader, the racers around the player and the player's own
 * place. Each entry is a box with a face on it, and all but the player's also bring a strip of
 * paper. The entries go to the manager's RankingPanel, which holds the label and portrait of each
 * to be filled in during the race. Drawing order is set by hand: strips by their length, faces
 * above them.
 */
#include "platform/render/Figure.h"
#include "platform/render/Sprite.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

constexpr float playerX = 340;
constexpr float stripHeight = 120, stripMargin = 76;
/// The faces are drawn over every strip.
constexpr int faceOrder = 1000;

/// Each entry brings a strip that reaches from it to under the player, and a longer strip covers the shorter ones. So
/// the receipt is always just as long as what is on it.
Object& addEntryOnStrip(Object& panel, const std::string& name, float x) {
    Object& entry = addBox(panel, name, {{x, 0}});
    // The strip runs on for 76 past the entry, away from the player. For x = 196 the end is -76
    // and the length 220, centred 34 to the right of the entry, so it covers 120 to 340. For x =
    // 488 it covers 340 to 564.
    const float end = x < playerX ? -stripMargin : stripMargin;
    const float length = std::abs(playerX - x - end);
    // The length doubles as the drawing order, so it must stay below faceOrder or a strip would
    // hide the faces.
    addImage(entry, "strip", "ui/hud/ranking_strip", {{(playerX - x + end) / 2, 0}, {length, stripHeight}}).order =
        static_cast<int>(length);
    return entry;
}

struct Look {
    std::string_view disc, badge;
    float face, digits;
    Vec2 badgeAt;
};

constexpr Look rival{"ranking_disc", "ranking_badge", 84, 30, {-32, -28}};
constexpr Look leader{"ranking_disc_leader", "ranking_badge", 84, 30, {-32, -28}};
constexpr Look player{"ranking_disc_player", "ranking_badge_player", 112, 42, {-46, -36}};

RankingPanel::Entry addFace(Object& entry, const Look& look, float scale) {
    Object& face = popsIn(addBox(entry, "face", {}));
    face.setLocalScale(Vec3{scale});
    addSprite(face, "disc", "ui/hud/" + std::string(look.disc));
    // The cart only fills the place until a racer's portrait is set through the returned entry.
    Image& portrait = addImage(face, entry.name() + "_sprite", "ui/kit/icon_cart", {{2, 4}, Vec2{look.face}});
    Object& badge = addSprite(face, "badge", "ui/hud/" + std::string(look.badge), look.badgeAt, 1.12F).object();
    Label& place = addLabel(badge, entry.name() + "_text", print(look.digits, palette::white), {{0, 0}, {70, 60}});
    // The label hangs from the badge and not from the face, so the loop below, which sees direct
    // children alone, would miss it.
    place.order = faceOrder;
    for (const auto& part : face.children()) part->graphic()->order = faceOrder;
    return {entry, place, portrait};
}

}  // namespace

void addRanking(const RaceInterface& ui) {
    RankingPanel& ranking = ui.manager.ranking;
    // It keeps to the bottom of a tall screen, as the buttons do.
    Object& root = addBox(ui.canvas, "myRankingUI", {{0, 550}, {0, 0}, anchor::bottom});
    Object& panel = addBox(root, "panel", {RankingPanel::onTheLeft});
    panel.add<Figure>();
    addAnimator(root, "race/ranking");
    root.setActive(false);
    ranking.myRankingUI = root;

    ranking.rankingPrimer = addFace(addEntryOnStrip(panel, "rankingPrimer", RankingPanel::leaderBeside), leader, 1);
    // Added after addFace has ordered its parts, so the crown needs its own order.
    Sprite& crown = addSprite(ranking.rankingPrimer.object->child("face"), "crown", "ui/hud/ranking_crown", {14, 54});
    crown.object().setLocalRotation({0, 0, -14});
    crown.order = faceOrder;
    Sprite& dots = addSprite(panel, "puntsSuspensius", "ui/hud/ranking_dots", {-14, 0});
    dots.order = faceOrder;
    ranking.puntsSuspensius = dots.object();
    ranking.rankingDosAbans = addFace(addEntryOnStrip(panel, "rankingDosAbans", 82), rival, 1);
    ranking.rankingAbans = addFace(addEntryOnStrip(panel, "rankingAbans", 196), rival, 1);
    ranking.rankingDespres = addFace(addEntryOnStrip(panel, "rankingDespres", 488), rival, 1);
    // A plain box, as the other strips already reach to under the player.
    ranking.rankingTu = addFace(addBox(panel, "rankingTu", {{playerX, 4}}), player, 1.14F);
}

}  // namespace trunvale
