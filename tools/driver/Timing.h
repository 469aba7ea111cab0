#pragma once

#include <chrono>

namespace trunvale {

/// How long the work takes, in real time.
template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace trunvale
