#include "store/Notice.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace trunvale {
namespace {

constexpr float fadeSeconds = 0.3F;
// Under the race's signs and clear of its buttons, which are in the corners.
constexpr Vec2 place{0, -190}, bandSize{1280, 112};
constexpr Colour plum = Colour::hex(0x3A1437);

}  // namespace

Notice& Notice::addTo(Object& parent) {
    Object& canvas = parent.addChild("Notice");
    canvas.add<Canvas>().order = 1;
    Object& band = canvas.addChild("band", {place, 0});
    band.layout = {{0.5F, 1}, {0.5F, 1}, bandSize};
    band.add<Image>().colour = plum.withAlpha(0.82F);
    Object& text = band.addChild("noticeText");
    text.layout.size = bandSize - Vec2{48, 12};
    // The headings' letters: white, outlined, to be read on anything.
    auto& notice = canvas.add<Notice>();
    notice.label_ =
        &text.add<Label>(TextStyle{.size = 44, .colour = {}, .outline = 0.11F, .outlineColour = plum, .shadow = 0.06F});
    canvas.setActive(false);
    return notice;
}

void Notice::show(std::string_view text) {
    label_->setText(text);
    secondsLeft_ = shownSeconds;
    object().setActive(true);
}

void Notice::onFrame(float /*dt*/) {
    // The clock of the world stops for a pause, and a notice should not wait for the end of one.
    secondsLeft_ -= world().time.realFrame;
    object().opacity = std::clamp(std::min(shownSeconds - secondsLeft_, secondsLeft_) / fadeSeconds, 0.0F, 1.0F);
    if (secondsLeft_ <= 0) object().setActive(false);
}

}  // namespace trunvale
