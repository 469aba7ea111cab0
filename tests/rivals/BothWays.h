#pragma once

#include <gtest/gtest.h>

#include "rivals/EmptyAisle.h"

namespace trunvale {

/// A suite whose tests run once towards +x and once towards -x.
class BothWays : public testing::TestWithParam<float> {
protected:
    EmptyAisle aisle{GetParam()};
    ProtagonistaController& player = aisle.player();
};

#define RUN_BOTH_WAYS(Suite)                                      \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(1.F, -1.F), \
                             [](const auto& run) { return run.param > 0 ? "Rightwards" : "Leftwards"; })

}  // namespace trunvale
