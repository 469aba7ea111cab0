#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

/// Makes its object a racer, which writes its `lanes::progressKey` here in every step.
class DistanciaALaMeta : public Component {
public:
    float distanciaRecorreguda = 0;
};

}  // namespace trunvale
