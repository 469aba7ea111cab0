#pragma once

#include <list>

#include "platform/scene/Sequence.h"

namespace trunvale {

class Object;

/// Runs the timed sequences, in the order in which they began. A sequence may start others and may stop itself; a
/// stopped one is never resumed, and is freed only by `sweep`, when none is running.
class Scheduler {
public:
    void start(Sequence sequence, const Object& owner);
    void stopAllOf(const Object& owner);

    void advance(float seconds) { now_ += seconds; }
    void resumeDue(Wait::Until kind);
    void sweep();
    long sequencesStarted() const { return started_; }

private:
    struct Entry {
        Sequence sequence;
        const Object* owner;  // null once over
        double since = 0;
    };

    void run(Entry& entry) const;

    std::list<Entry> entries_;
    double now_ = 0;
    long started_ = 0;
};

}  // namespace trunvale
