#pragma once

#include <vector>

#include "store/Character.h"

namespace trunvale {

/// How many coins a prize can be worth.
constexpr int fewestPrizeCoins = 2, mostPrizeCoins = 5;

/// Whose coins a race of that chapter can give: everyone met by then, each as many times as their weight.
std::vector<Character> prizeCandidates(int chapter);

}  // namespace trunvale
