#pragma once

#include "driver/Session.h"

namespace trunvale::autopilot {

/// The autopilot's only way to act: one finger that steers, one that holds a button, and one that taps.
class Fingers {
public:
    /// No button is pressed sooner than this after another.
    static constexpr float secondsBetweenTaps = 0.13F;

    explicit Fingers(Session& session) : session_(session) {}
    Fingers(const Fingers&) = delete;
    Fingers& operator=(const Fingers&) = delete;
    ~Fingers() { liftAll(); }

    /// Before each frame, and before anything else.
    void beginFrame();
    void steerAt(Vec2 position);
    /// Keeps the button with that action down, pressing it as soon as it can. An empty action holds none.
    void hold(std::string_view action);
    /// Does nothing if it is too soon, or if no such button is within reach.
    void tap(std::string_view action);
    void liftAll();

    /// The action of the button that is really held, if any.
    std::string_view held() const;
    float secondsToNextTap() const { return secondsToNextTap_; }

private:
    enum Finger { Steering = 100, Holding, Tapping };

    const Input::Touch* touchOf(Finger finger) const;
    void press(Finger finger, std::string_view action);
    void lift(Finger finger);

    Session& session_;
    float secondsToNextTap_ = 0;
};

}  // namespace trunvale::autopilot
