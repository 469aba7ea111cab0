#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

class SpeechBubble;

/// A page is laid out for a screen of 16:9, and on a taller one its panels grow taller. Each panel's camera then
/// moves in on its cast, as far as the extra height allows and the heads and props that it shows stay in sight, so
/// that the panel is filled with them rather than with wall and floor. Where they run from edge to edge it moves
/// across too, so that what stands at one edge stays there while the rest comes closer. Its speech keeps to its
/// speakers.
class Reframing : public Component {
public:
    struct Panel {
        Ref<Object> frame, lens;
        /// Its size on a page of 1920 x 1080.
        Vec2 designedSize{0};
        /// What it must keep in sight, from its centre, in layout units, as laid out for that page: each head whole,
        /// and the middle of each prop.
        std::vector<Rect> heads;
        std::vector<Vec2> props;
        /// The camera's as designed, how much closer it is now, and how far it has moved across, in layout units.
        float zoom = 1, scale = 1;
        Vec2 shift{0};
    };
    struct Bubble {
        Ref<SpeechBubble> bubble;
        std::size_t panel = 0;
        /// Where it hangs from, as laid out: the panel's centre, and its offset from there.
        Vec2 centre{0}, offset{0};
        std::optional<Vec2> speaker;
    };

    void onFrame(float dt) override;

    std::vector<Panel> panels;
    std::vector<Bubble> bubbles;
};

}  // namespace trunvale
