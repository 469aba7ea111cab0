/*
 * Poses the guide in one pass over a table: the row whose key matches has its body and items
 * switched on, and all the other rows have theirs switched off. The matching row also sets the
 * animator's movement, which several poses share.
 */
#include "run/OnionController.h"

#include <array>

#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace trunvale {
namespace {

/// The body of the pose "rabia" is the part "onion_rabia".
struct OnionPose {
    std::string_view key;
    int movement;
    // An item may belong to one pose only. If two poses shared it, the later row would switch off
    // what the earlier one had just shown.
    std::array<std::string_view, 2> items{};
};

constexpr OnionPose poses[] = {
    {"admiracio", 1},
    {"cellaFrunjida", 2},
    {"tristesa", 2},
    {"cranc", 2},
    {"noApto", 2},
    {"sombra", 2},
    {"preso", 2},
    {"futbol", 2},
    {"arma", 2},
    {"zurdo", 2},
    {"pintor", 2},
    {"rabia", 3},
    {"miradaBurla", 4},
    {"nervios", 5},
    {"seguretat", 5},
    {"miradaMaliciosa", 5},
    {"takeMyMoney", 6, {"onionItems_money"}},
    {"miradaAnunci", 7, {"onionItems_suc"}},
    {"triar", 8, {"onionItems_vareta"}},
    {"plorant", 9, {"onionItems_llagrimaLlarga", "onionItems_llagrimaLlarga2"}},
};

}  // namespace

void OnionController::ActualitzarOnion(std::string_view nomEstat) const {
    for (const OnionPose& pose : poses) {
        const bool shown = pose.key == nomEstat;
        object().descendant("onion_" + std::string(pose.key)).setActive(shown);
        for (const std::string_view item : pose.items) {
            if (!item.empty()) object().descendant(item).setActive(shown);
        }
        // An unknown pose matches no row, so the animator keeps its last number.
        if (shown) object().get<Animator>().setInteger("numAnimacioInt", pose.movement);
    }
}

// Applied at each enabling, so a changed `estatQueTeIndependent` shows the next time he appears.
void OnionController::onEnable() {
    if (independent) ActualitzarOnion(estatQueTeIndependent);
}

}  // namespace trunvale
