/*
 * Builds the list the prize coin is drawn from, repeating each character by weight so that an even
 * draw favours the heavier ones.
 */
#include "run/PrizeDraw.h"

#include <algorithm>

namespace trunvale {
namespace {

// Weights are relative. With all the characters in, they add up to 49, so evil has 3 chances in
// 49.
constexpr std::pair<Character, int> weights[] = {
    {Character::protagonista, 4}, {Character::evil, 3},     {Character::office, 4},   {Character::despistat, 1},
    {Character::kid, 4},          {Character::teen, 4},     {Character::mum, 4},      {Character::country, 4},
    {Character::angry, 4},        {Character::security, 1}, {Character::thief, 4},    {Character::frightened, 4},
    {Character::employees, 1},    {Character::avar, 1},     {Character::sneezing, 1}, {Character::sports, 4},
    {Character::happy, 1},
};

}  // namespace

std::vector<Character> prizeCandidates(int chapter) {
    std::vector<Character> candidates;
    for (const auto& [who, weight] : weights) {
        // A chapter below 1 is treated as the first.
        if (characterNumbers[who] <= std::max(chapter, 1)) candidates.insert(candidates.end(), weight, who);
    }
    return candidates;
}

}  // namespace trunvale
