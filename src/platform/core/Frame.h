#pragma once

#include <chrono>

namespace trunvale {

/// What can wait, such as a picture taken up or a sound decoded ahead of its use, waits for a frame that has spent
/// less than this, so that it does not lengthen one that is long already.
constexpr auto busyFrame = std::chrono::milliseconds(20);
/// What has to be done before it is needed, such as taking up the pictures of a scene that is about to show, fills a
/// frame up to this, two frames of 60 a second.
constexpr auto fullFrame = std::chrono::milliseconds(33);

inline bool hasTimeToSpare(std::chrono::steady_clock::time_point frameBegan,
                           std::chrono::milliseconds within = busyFrame) {
    return std::chrono::steady_clock::now() - frameBegan < within;
}

}  // namespace trunvale
