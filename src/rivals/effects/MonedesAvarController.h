#pragma once

#include "platform/scene/Object.h"

namespace trunvale {

/// The miser's spilt coins. They lie there for good, and the player knows them by their tag.
class MonedesAvarController : public Component {
public:
    Ref<Object> monedesAvar_direction;

    void CanviarDireccioCaigudaMonedes(bool miraDreta) const {
        if (!miraDreta) monedesAvar_direction->setLocalRotation({0, 180, 0});
    }
};

}  // namespace trunvale
