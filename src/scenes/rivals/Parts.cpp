/*
 * Makes the turning child with its puppet and shadow, and dress then records them in a Rival.
 */
#include "scenes/rivals/Parts.h"

#include "scenes/kit/Cards.h"
#include "scenes/rivals/Effects.h"

namespace trunvale {

Animator& addLook(Object& root, const Look& look) {
    Object& facing = root.addChild("direction");
    Animator& puppet = addStandingPuppet(facing, "cos", look.puppet);
    if (look.shadowJoint.empty()) {
        addShadow(facing, look.shadowWidth);
    } else {
        // The joint lies inside the puppet, which is measured in drawing units, so the width is
        // converted from the world's.
        addShadowToPart(puppet.object().descendant(look.shadowJoint), look.shadowWidth / worldPerDrawingUnit);
    }
    return puppet;
}

Animator& dress(Object& root, Rival& rival, const Look& look) {
    Animator& puppet = addLook(root, look);
    rival.myAnimator = puppet;
    rival.facing = puppet.object().parent();
    rival.fumPrefab = fumPrefab();
    return puppet;
}

}  // namespace trunvale
