/*
 * Answers what can be touched or read at the moment, by walking the placed interface afresh on
 * each call. reachableControls puts its candidates through controlAt, so both agree on what a
 * touch hits.
 */
#include "platform/ui/Inspection.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace trunvale {
namespace {

bool isSeen(const Placement& placement) {
    return placement.tint.a > 0.02F;
}

}  // namespace

Control* controlAt(const World& world, Vec2 pixel) {
    Control* top = nullptr;
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        Control* control = object.control();
        // isLive is required in any case; worksUnseen waives only the fading.
        if (control && control->isLive() && (isSeen(placement) || control->worksUnseen()) &&
            placement.contains(pixel)) {
            // No early stop: the last match in walk order wins, so a control visited later covers
            // those before it.
            top = control;
        }
        return !object.figure();
    });
    return top;
}

std::vector<ReachableControl> reachableControls(const World& world) {
    std::vector<ReachableControl> found;
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        if (object.control() && !object.control()->action.empty())
            found.push_back({object.control(), placement.area()});
        return !object.figure();
    });
    // Needs the finished list. A control covered at its centre is dropped even if its edges are
    // free.
    std::erase_if(found, [&](const ReachableControl& c) { return controlAt(world, c.area.centre()) != c.control; });
    return found;
}

std::vector<ShownLabel> shownLabels(const World& world) {
    std::vector<ShownLabel> found;
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        const auto* label = dynamic_cast<const Label*>(object.graphic());
        const bool onScreen = !placement.visibleArea.within(placement.area()).empty();
        if (label && label->isLive() && isSeen(placement) && onScreen) {
            found.push_back({label, placement.size, placement.area()});
        }
        return true;
    });
    return found;
}

}  // namespace trunvale
