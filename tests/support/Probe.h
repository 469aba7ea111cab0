/*
 * A component that turns each callback it overrides into a line of a shared diary, so that tests
 * can compare the order of calls across several objects.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace trunvale {

using Diary = std::vector<std::string>;

/// Writes down whatever the world tells it.
struct Probe : Component {
    Probe(Diary& notes, std::string ownName) : diary(notes), name(std::move(ownName)) {}

    // The entry is written before `then` runs, so whatever `then` causes is noted after it. The
    // diary is only referred to, and must outlive the probe.
    void note(const std::string& what) {
        diary.push_back(name + what);
        if (then) then(what);
    }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onStep(float /*dt*/) override { note("step"); }
    void onMovesDone() override { note("moved"); }
    void onFrame(float /*dt*/) override { note("frame"); }
    void onAnimate() override { note("animate"); }
    void onEnter(Object& other) override { note("enter " + std::string(other.tag())); }
    void onStay(Object& other) override { note("stay " + std::string(other.tag())); }
    void onLeave(Object& other) override { note("leave " + std::string(other.tag())); }

    Diary& diary;
    std::string name;
    std::function<void(const std::string&)> then;
};

}  // namespace trunvale
