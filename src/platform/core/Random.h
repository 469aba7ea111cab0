#pragma once

#include <cstdint>

namespace trunvale {

/// SplitMix64 with ranges of its own: the standard distributions differ between the hosts' libraries.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to, but not including, `end`.
    int below(int low, int end) {
        if (end <= low) return low;
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(end - low));
    }

    /// From `low` to `high`, both included.
    float between(float low, float high) {
        constexpr std::uint64_t steps = (1U << 24) - 1;
        return low + (high - low) * (static_cast<float>(next() & steps) / static_cast<float>(steps));
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace trunvale
