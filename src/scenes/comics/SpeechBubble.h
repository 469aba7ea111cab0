#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

class Label;

/// Wraps itself snugly round whatever its label says. It hangs from its object by the middle of its top edge.
class SpeechBubble : public Component {
public:
    enum class Kind { Speech, Shout, Caption };

    struct Design {
        Kind kind = Kind::Speech;
        float widest = 0;
        float em = 0;
        /// What its tail points at, if it has one.
        std::optional<Vec2> speaker;
        std::string labelName;
    };

    explicit SpeechBubble(Design design) : design_(std::move(design)) {}

    void onFrame(float dt) override;
    /// Points the tail somewhere else, from the middle of its top edge.
    void aimAt(Vec2 speaker);

    Ref<Label> label;
    Ref<Object> body, tailOutline, tail;

private:
    Vec2 measureText() const;
    void aimTail(Vec2 size);

    Design design_;
    std::optional<std::string> fitted_;
};

void addSpeechBubble(Object& bubble, const SpeechBubble::Design& design);

}  // namespace trunvale
