#pragma once

#include <chrono>
#include <ctime>

namespace trunvale {

/// How long the work takes, in real time.
template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Only the time for which this thread itself works. A software renderer sometimes makes it wait for the other
/// threads that stand in for the GPU.
template <class Work>
double busySecondsOf(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

}  // namespace trunvale
