/*
 * Plays clips on a tree of objects in two halves. Each frame onAnimate lets the layers take
 * transitions, moves their clips on, fires the cues they pass and swings the swaying parts, then
 * marks the poses stale. Later, settle rebuilds the poses from the layers' clips and times. The
 * setters only write to values_, which the next onAnimate compares with valuesSeen_. The Animation
 * refers to parameters, events and targets by index, so values_, handlers_ and targets_ must keep
 * the order of its lists.
 */
#include "platform/animation/Animator.h"

#include "platform/files/Assets.h"
#include "platform/render/Figure.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace trunvale {

using Kind = Animation::Parameter::Kind;

namespace {

/// A part sways by its whole angle at this speed, in the world's units a second, and by a little more when faster.
constexpr float swayingSpeed = 10, mostSway = 1.4F;
/// The spring is a little loose, so that what swings overshoots when its figure stops.
constexpr float swayStiffness = 120, swayDamping = 12;
/// How much, and how often a second, it flutters at speed.
constexpr float flutter = 0.15F, flutterRate = 7 * 2 * pi;

}  // namespace

// Only a reference to the Animation is kept, so it has to outlive the Animator. One layer exists
// even if the Animation has none, so that play has somewhere to put a clip.
Animator::Animator(const Animation& animation, std::vector<Object*> parts)
    : animation_(animation),
      targets_(std::move(parts)),
      values_(animation.parameters.size()),
      valuesSeen_(values_),
      layers_(std::max<std::size_t>(1, animation.layers.size())),
      handlers_(animation.events.size()) {
    for (std::size_t i = 0; i < animation.parts.size(); ++i) {
        if (animation.parts[i].sway != 0) sways_.push_back({i});
    }
    rewind();
}

// Stays 1 until the next onAnimate has shown it to the layers, and is then cleared whether or not
// a transition used it.
void Animator::setTrigger(std::string_view name) {
    parameter(name, Kind::Trigger) = 1;
}

void Animator::setBool(std::string_view name, bool value) {
    parameter(name, Kind::Bool) = value;
}

void Animator::setInteger(std::string_view name, int value) {
    parameter(name, Kind::Integer) = value;
}

void Animator::play(std::string_view clip, float seconds) {
    const auto& clips = animation_.clips;
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.name == clip; });
    if (found == clips.end()) throw Error(animation_.name + " has no clip '" + std::string(clip) + "'");
    Layer& layer = layers_.front();
    layer = {
        .now = {static_cast<int>(found - clips.begin()), found->loops ? std::fmod(seconds, found->length) : seconds}};
    // Events that lie before that moment are passed over, but the switches still have to be made.
    for (; layer.nextCue < found->cues.size(); ++layer.nextCue) {
        const Animation::Cue& cue = found->cues[layer.nextCue];
        // Stopping here relies on cues in order of time. In a clip of 2 seconds, a cue at 0.25 is
        // passed over when starting at 0.6, but left for advance to fire when starting at 0.5.
        if (cue.at * found->length >= layer.now.time) break;
        bindTargets();
        if (cue.target >= 0) targets_[cue.target]->setActive(cue.argument != 0);
    }
    settled_ = false;
    changed_ = true;
}

const std::string& Animator::playing(std::size_t layer) const {
    static const std::string nothing;
    const int clip = layers_.at(layer).now.clip;
    return clip < 0 ? nothing : animation_.clips[clip].name;
}

Animator& Animator::on(std::string_view event, std::function<void(int)> handler) {
    const auto& events = animation_.events;
    const auto found = std::find(events.begin(), events.end(), event);
    if (found == events.end()) throw Error("no clip of " + animation_.name + " fires '" + std::string(event) + "'");
    handlers_[found - events.begin()] = std::move(handler);
    return *this;
}

Animator& Animator::on(std::string_view event, std::function<void()> handler) {
    return on(event, [plain = std::move(handler)](int) { plain(); });
}

// Fills only the empty places, and `on` can still replace what it puts there, so the two may be
// called in either order.
Animator& Animator::ignoreOtherEvents() {
    for (auto& handler : handlers_) {
        if (!handler) handler = [](int) {};
    }
    return *this;
}

void Animator::settle() {
    if (std::exchange(settled_, true)) return;
    bindTargets();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        targets_[i]->pose = {.hidden = i < animation_.parts.size() && animation_.parts[i].hidden};
    }
    for (const Layer& layer : layers_) {
        // With 0.1 of a 0.4 second blend gone, ease gives about 0.16, so the old clip counts for
        // 0.84. Without a blend the comparison fails first and nothing is divided by 0.
        const float weight = layer.blended < layer.blend ? ease(Easing::InOut, layer.blended / layer.blend) : 1;
        if (weight < 1) apply(layer.before, 1 - weight);
        apply(layer.now, weight);
    }
    for (const Sway& sway : sways_) targets_[sway.part]->pose.rotation += sway.angle;
}

void Animator::onCreate() {
    bindTargets();
}

void Animator::onDisable() {
    if (!object().isActiveInHierarchy()) rewind();
}

// Transitions come before advance, so a clip entered now also moves by this frame's dt and fires
// its cues at 0 at once.
void Animator::onAnimate() {
    const float dt = (animation_.realTime ? world().time.realFrame : world().time.frame) * speed;
    // Most frames change nothing that a transition looks at.
    const bool looks = std::exchange(changed_, false) || values_ != valuesSeen_;
    for (std::size_t i = 0; i < animation_.layers.size(); ++i) {
        // An ended layer is looked at even when no value has changed, for the transitions that
        // wait for the end. A looping clip counts as ended only until its next advance.
        if (looks || layers_[i].ended) takeTransition(i);
    }
    // Triggers are cleared after the layers have looked, so one trigger can move several. The copy
    // is taken before advance, so a value that a handler changes there is noticed next frame.
    if (looks) {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (animation_.parameters[i].kind == Kind::Trigger) values_[i] = 0;
        }
        valuesSeen_ = values_;
    }
    for (Layer& layer : layers_) {
        if (isLive()) advance(layer, dt);
    }
    if (!sways_.empty()) swing(dt);
    settled_ = false;
}

void Animator::bindTargets() {
    for (std::size_t i = targets_.size(); i < animation_.targets.size(); ++i) {
        const std::string& name = animation_.targets[i];
        targets_.push_back(name == "self" ? &object() : &object().descendant(name));
    }
}

void Animator::rewind() {
    std::fill(values_.begin(), values_.end(), 0);
    for (Sway& sway : sways_) sway = {sway.part};
    // Otherwise a figure moved while it was off would seem to have run the whole way in one frame.
    lastSeenAt_.reset();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i] = {.now = {animation_.layers.empty() ? -1 : animation_.layers[i].start}};
    }
    settled_ = false;
    changed_ = true;
}

int& Animator::parameter(std::string_view name, Kind kind) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (animation_.parameters[i].kind == kind && animation_.parameters[i].name == name) return values_[i];
    }
    throw Error(animation_.name + " has no such parameter as '" + std::string(name) + "'");
}

// Takes the first transition that fits, so their order is their rank. `from` has a bit for each
// clip that may be left: 5 means clips 0 and 2. A transition without conditions needs only the
// right clip and, if it waits, the end.
void Animator::takeTransition(std::size_t index) {
    Layer& layer = layers_[index];
    const auto holds = [&](const Animation::Condition& c) { return (values_[c.parameter] == c.value) == c.equal; };
    for (const Animation::Transition& transition : animation_.layers[index].transitions) {
        if (!(transition.from >> layer.now.clip & 1) || (transition.waitsForEnd && !layer.ended)) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
        // There is nothing to blend from in a clip that has never been seen.
        const bool seen = layer.now.time > 0 || layer.ended;
        // The right side is built from the old layer before it is overwritten. A blend still under
        // way is cut short, as only one earlier clip is kept.
        layer = {.now = {transition.to}, .before = layer.now, .blend = seen ? transition.blend : 0};
        changed_ = true;
        return;
    }
}

void Animator::advance(Layer& layer, float dt) {
    if (layer.now.clip < 0) return;
    const Animation::Clip& clip = animation_.clips[layer.now.clip];
    layer.blended += dt;
    layer.before.time += dt;
    layer.now.time += dt;
    layer.ended = layer.now.time >= clip.length;
    fireCuesUpTo(layer, std::min(layer.now.time / clip.length, 1.0F));
    // A cue may have rewound the layer, which then has not ended after all.
    if (layer.ended && clip.loops) {
        // With a length of 0.8, a time of 0.85 becomes 0.05, and the cues up to there fire at the
        // next advance.
        layer.now.time = std::fmod(layer.now.time, clip.length);
        layer.nextCue = 0;
    }
}

void Animator::fireCuesUpTo(Layer& layer, float fraction) {
    const auto& cues = animation_.clips[layer.now.clip].cues;
    const Playback entered = layer.now;
    while (layer.nextCue < cues.size() && cues[layer.nextCue].at <= fraction) {
        // nextCue moves on before the handler runs, since the handler may call play, and the place
        // that play sets must stand.
        const Animation::Cue& cue = cues[layer.nextCue++];
        if (cue.target >= 0) {
            targets_[cue.target]->setActive(cue.argument != 0);
        } else if (handlers_[cue.event]) {
            handlers_[cue.event](cue.argument);
        } else {
            throw Error("nobody hears the event '" + animation_.events[cue.event] + "' of " + animation_.name);
        }
        if (!isLive() || layer.now.clip != entered.clip || layer.now.time != entered.time) return;
    }
}

void Animator::apply(const Playback& playback, float weight) {
    if (playback.clip < 0) return;
    const Animation::Clip& clip = animation_.clips[playback.clip];
    const float rounds = playback.time / clip.length;
    // `before` needs the wrap, as advance lets its time grow: 2.5 rounds give 0.5. A clip that
    // does not loop holds its end.
    const float at = clip.loops ? rounds - std::floor(rounds) : std::min(rounds, 1.0F);
    for (const Track& track : clip.tracks) track.applyTo(targets_[track.target]->pose, at, weight);
}

void Animator::swing(float dt) {
    if (dt <= 0) return;
    const Vec3 at = object().drawnPosition();
    const float speed = lastSeenAt_ ? magnitude(at - *lastSeenAt_) / dt : 0;
    lastSeenAt_ = at;
    flutterPhase_ = std::fmod(flutterPhase_ + dt * flutterRate, 2 * pi);
    const float push = std::min(speed / swayingSpeed, mostSway);
    // Steps of the spring longer than this would overshoot for good.
    dt = std::min(dt, 0.05F);
    for (Sway& sway : sways_) {
        const float wave = 1 + flutter * std::sin(flutterPhase_ + static_cast<float>(sway.part));
        // At speed 5 a sway of 20 aims at 10 degrees, or between 8.5 and 11.5 with the flutter.
        const float aim = animation_.parts[sway.part].sway * push * wave;
        sway.turning += (swayStiffness * (aim - sway.angle) - swayDamping * sway.turning) * dt;
        sway.angle += sway.turning * dt;
    }
}

Animator& addAnimator(Object& object, std::string_view animation) {
    return object.add<Animator>(object.world().assets().get<Animation>(animation));
}

Animator& addPuppet(Object& object, std::string_view animation) {
    return addPuppet(object, object.world().assets().get<Animation>(animation));
}

// A parent has to stand before its children in the list, since it is looked up among the parts
// already built. The Animator gets the parts in that same order, to match the Animation's targets.
Animator& addPuppet(Object& object, const Animation& animation) {
    std::vector<Object*> parts;
    parts.reserve(animation.targets.size());
    for (const Animation::Part& part : animation.parts) {
        Object& joint = (part.parent < 0 ? object : *parts[part.parent]).addChild(part.name, {part.position, 0});
        joint.setLocalRotation({0, 0, part.rotation});
        joint.setLocalScale({part.scale, 1});
        joint.opacity = part.alpha;
        joint.setActive(part.active);
        if (part.picture) {
            auto& sprite = joint.add<Sprite>(part.picture, part.order);
            sprite.colour = part.tint;
            sprite.flips = part.flips;
        }
        if (part.trails) joint.add<Figure>(Layer::Trails, true);
        parts.push_back(&joint);
    }
    object.add<Figure>();
    return object.add<Animator>(animation, std::move(parts));
}

}  // namespace trunvale
