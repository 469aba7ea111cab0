#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

class SpeechBubble;

/// A page is laid out for a screen of 16:9, and on a taller one its panels grow taller. Each panel's camera then
/// moves in on its cast, as far as the faces and the extra height allow, so that the panel is filled with them
/// rather than with wall and floor; and its speech keeps to its speakers.
class Reframing : public Component {
public:
    struct Panel {
        Ref<Object> frame, lens;
        float zoom = 1;
        /// Its size on a page of 1920 x 1080.
        Vec2 designedSize{0};
        /// The points that it must keep in sight, from its centre, in layout units, as laid out for that page.
        std::vector<Vec2> matters;
        float scale = 1;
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

/// Its size in layout units as the interface shows it now.
Vec2 shownSize(const Object& object);

}  // namespace trunvale
