/*
 * Runs a sequence to its first wait as it starts, and onward when `resumeDue` finds that wait
 * over; one that ends or is stopped loses its owner.
 */
#include "platform/scene/Scheduler.h"

namespace trunvale {
namespace {

// Sixty frames of 1/60 s must count as a second, however they round.
constexpr double tolerance = 1e-5;

}  // namespace

void Scheduler::start(Sequence sequence, const Object& owner) {
    ++started_;
    entries_.push_back({std::move(sequence), &owner});
    run(entries_.back());
}

void Scheduler::stopAllOf(const Object& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void Scheduler::resumeDue(Wait::Until kind) {
    auto entry = entries_.begin();
    // Counted beforehand, so a sequence started during this pass, already at its first wait, is
    // left for a later call.
    for (auto left = entries_.size(); left > 0; --left, ++entry) {
        if (!entry->owner) continue;
        const Wait& wait = entry->sequence.wait();
        const double waited = now_ - entry->since;
        // A wait of 0 seconds still needs the clock to have moved.
        const bool due = kind == Wait::Until::EndOfFrame || (waited > 0 && waited + tolerance >= wait.seconds);
        if (wait.until == kind && due) run(*entry);
    }
}

void Scheduler::sweep() {
    entries_.remove_if([](const Entry& entry) { return !entry.owner; });
}

void Scheduler::run(Entry& entry) const {
    entry.since = now_;
    if (!entry.sequence.resume()) entry.owner = nullptr;
}

}  // namespace trunvale
