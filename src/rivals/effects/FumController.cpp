/*
 * Picks a puff's animation, mirrors it for a negative direction, and has it removed three seconds
 * after creation.
 */
#include "rivals/effects/FumController.h"

#include "platform/scene/Object.h"

namespace trunvale {

void FumController::onCreate() {
    object().removeAfter(3);
}

void FumController::TriarTipusFum(Puff tipusFum, float direccio) const {
    if (direccio < 0) fum_direction->setLocalScale({-1, 1, 1});
    // The animator receives the enum's number, so reordering Puff changes what each kind sends.
    myAnimator->setInteger("tipusFumBool", static_cast<int>(tipusFum));
}

}  // namespace trunvale
