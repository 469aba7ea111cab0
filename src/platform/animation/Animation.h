#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/Track.h"

namespace trunvale {

class Assets;
class Data;

/// A file of assets/animation: a puppet's parts, clips, and the state machines that choose among them.
/// docs/art.md describes the format.
struct Animation {
    struct Part {
        std::string name;
        int parent = -1;
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        float alpha = 1;
        Colour tint;
        const Picture* picture = nullptr;
        int order = 0;
        bool hidden = false;
        bool active = true;
        /// See Sprite::flips.
        bool flips = true;
        /// What a figure leaves behind it, such as streaks and dust: drawn under the figures about it.
        bool trails = false;
        /// Degrees, anticlockwise, by which hair, a hood or a tie swings as its figure runs, and flutters about.
        float sway = 0;
    };

    /// What happens at a moment of a clip and matters to the rules: an event, or else the switching of a target.
    struct Cue {
        float at = 0;  // as a fraction of the clip
        int event = -1;
        int target = -1;
        int argument = 0;
    };

    struct Clip {
        std::string name;
        float length = 1;
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
    };

    struct Parameter {
        enum class Kind { Trigger, Bool, Integer };
        std::string name;
        Kind kind;
    };

    struct Condition {
        int parameter = 0;
        int value = 0;
        bool equal = true;
    };

    struct Transition {
        std::uint64_t from = 0;  // a bit to a clip
        int to = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        float blend = 0;
    };

    struct Layer {
        int start = 0;
        std::vector<Transition> transitions;
    };

    /// `name` is the path below assets/animation, without ".toml".
    static Animation load(Assets& assets, const std::string& name);
    static Animation read(Assets& assets, const std::string& name, const Data& file);

    std::string name;
    bool realTime = false;
    std::vector<Part> parts;
    /// The names of the objects that clips act on: the parts first, in their order.
    std::vector<std::string> targets;
    std::vector<std::string> events;
    std::vector<Parameter> parameters;
    std::vector<Clip> clips;
    std::vector<Layer> layers;
};

}  // namespace trunvale
