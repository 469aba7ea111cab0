#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/Animation.h"

namespace trunvale {

/// Plays an Animation on its object and those below it.
///
/// Each frame it takes transitions, fires events and switches objects. The poses themselves are worked out only when
/// somebody looks, so a figure out of sight costs next to nothing. Disabling it freezes it. Unless it is frozen,
/// switching its object off rewinds it and clears its parameters. A name that its Animation lacks is an Error.
class Animator : public Component {
public:
    /// Targets beyond the given parts are found by name when the component is created.
    explicit Animator(const Animation& animation, std::vector<Object*> parts = {});

    void setTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    /// Puts the first layer on that clip, `seconds` into it and without a blend.
    void play(std::string_view clip, float seconds = 0);
    const std::string& playing(std::size_t layer = 0) const;

    /// An event that fires with nobody to hear it is an Error too, unless the figure is only for show.
    Animator& on(std::string_view event, std::function<void(int)> handler);
    Animator& on(std::string_view event, std::function<void()> handler);
    template <class C, class... Argument>
    Animator& on(std::string_view event, C& component, void (C::*operation)(Argument...)) {
        return on(event, [&component, operation](Argument... argument) { (component.*operation)(argument...); });
    }
    Animator& ignoreOtherEvents();

    const Animation& animation() const { return animation_; }
    /// The object of a puppet's part, by its place in the Animation.
    Object& part(std::size_t index) const { return *targets_.at(index); }
    /// Brings the objects' poses up to date. Whoever reads poses calls this first.
    void settle();

    /// A factor on the clips' time.
    float speed = 1;

    void onCreate() override;
    void onDisable() override;
    void onAnimate() override;

private:
    struct Playback {
        int clip = -1;
        float time = 0;
    };
    struct Layer {
        Playback now, before;
        float blend = 0, blended = 0;
        std::size_t nextCue = 0;
        bool ended = false;
    };
    /// A part that swings with its figure's speed, on a spring.
    struct Sway {
        std::size_t part;
        float angle = 0, turning = 0;
    };

    void bindTargets();
    void rewind();
    int& parameter(std::string_view name, Animation::Parameter::Kind kind);
    void takeTransition(std::size_t index);
    void advance(Layer& layer, float dt);
    void fireCuesUpTo(Layer& layer, float fraction);
    void apply(const Playback& playback, float weight);
    void swing(float dt);

    const Animation& animation_;
    std::vector<Object*> targets_;
    std::vector<int> values_, valuesSeen_;
    std::vector<Layer> layers_;
    std::vector<std::function<void(int)>> handlers_;
    std::vector<Sway> sways_;
    std::optional<Vec3> lastSeenAt_;
    float flutterPhase_ = 0;
    bool settled_ = false;
    bool changed_ = true;
};

/// Gives an object the clips of a file without parts, which act on the objects below it by name.
Animator& addAnimator(Object& object, std::string_view animation);

/// Builds a puppet's parts under an object, in drawing units, and gives the object its Animator and a Figure.
Animator& addPuppet(Object& object, std::string_view animation);
Animator& addPuppet(Object& object, const Animation& animation);

}  // namespace trunvale
