#pragma once

#include "platform/animation/Animator.h"

namespace trunvale {

enum class Puff { Skid = 1, OfficeMan, OldLady, Tomatoes, Slipper };

/// The puff of smoke that a rival leaves behind.
class FumController : public Component {
public:
    Ref<Animator> myAnimator;
    Ref<Object> fum_direction;

    void TriarTipusFum(Puff tipusFum, float direccio) const;

    void onCreate() override;
};

}  // namespace trunvale
