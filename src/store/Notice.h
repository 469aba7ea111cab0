#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace trunvale {

class Label;

/// A line over whatever the screen shows, for a few seconds of real time, that takes no touches and stops nothing.
/// It lives on an object of its own, with a canvas that is drawn above every scene's.
class Notice : public Component {
public:
    static constexpr float shownSeconds = 5;

    /// Makes it under that object, out of sight.
    static Notice& addTo(Object& parent);

    /// In place of whatever it was showing.
    void show(std::string_view text);
    /// Once whatever it is showing has had its time, so that two things told at once are both said. Unless it is
    /// showing that already, or will.
    void follow(std::string_view text);

    void onFrame(float dt) override;

private:
    Label* label_ = nullptr;
    float secondsLeft_ = 0;
    std::deque<std::string> next_;
};

}  // namespace trunvale
