#pragma once

#include <functional>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace trunvale::autopilot {

/// Times the rivals by watching them, as a player learns to: their own timers are not on show.
class Stopwatches {
public:
    /// How long `phaseOf(who)` has been what it is now. The watching begins with the first question about `who`.
    template <class Who, class PhaseOf>
    float secondsIn(const Who& who, PhaseOf phaseOf) {
        Watch& watch = watches_[&who];
        if (!watch.who) {
            const auto look = [&who, phaseOf] { return static_cast<int>(std::invoke(phaseOf, who)); };
            watch = {who, look, look()};
        }
        return watch.seconds;
    }
    template <class Who>
    float secondsInState(const Who& who) {
        return secondsIn(who, &Who::state);
    }

    /// After each frame, with its length in the race's time.
    void advance(float seconds) {
        for (auto& [key, watch] : watches_) {
            if (!watch.who) continue;
            const int phase = watch.look();
            watch.seconds = phase == watch.phase ? watch.seconds + seconds : 0;
            watch.phase = phase;
        }
    }

private:
    struct Watch {
        Ref<const Component> who;
        std::function<int()> look;
        int phase = 0;
        float seconds = 0;
    };

    std::unordered_map<const Component*, Watch> watches_;
};

}  // namespace trunvale::autopilot
