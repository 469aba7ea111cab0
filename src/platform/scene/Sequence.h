#pragma once

#include <utility>

#if defined(__EMSCRIPTEN__)
#include <experimental/coroutine>
namespace trunvale {
namespace coro = std::experimental;
}
#else
#include <coroutine>
namespace trunvale {
namespace coro = std;
}
#endif

namespace trunvale {

struct Wait {
    enum class Until { TimePassed, EndOfFrame };
    Until until = Until::TimePassed;
    float seconds = 0;
};

/// Waits in scaled time, and at least until the next frame.
inline Wait seconds(float duration) {
    return {Wait::Until::TimePassed, duration};
}

inline Wait endOfFrame() {
    return {Wait::Until::EndOfFrame, 0};
}

/// A timed sequence: a coroutine that `co_await`s the waits above. It does nothing until Component::startSequence gets
/// it. Give it its arguments by value, since it outlives the call.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;

        Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        coro::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait; false if it reached its end instead.
    bool resume() {
        handle_.resume();
        return !handle_.done();
    }
    const Wait& wait() const { return handle_.promise().wait; }

private:
    using Handle = coro::coroutine_handle<promise_type>;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace trunvale
