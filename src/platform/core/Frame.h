#pragma once

#include <chrono>

namespace trunvale {

/// What can wait, such as a picture taken up or a sound decoded ahead of its use, waits for a frame that has spent
/// less than this, so that it does not lengthen one that is long already.
constexpr auto busyFrame = std::chrono::milliseconds(20);

inline bool hasTimeToSpare(std::chrono::steady_clock::time_point frameBegan) {
    return std::chrono::steady_clock::now() - frameBegan < busyFrame;
}

}  // namespace trunvale
