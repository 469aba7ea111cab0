#include "store/Notice.h"

#include <algorithm>

#include "platform/files/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace trunvale {
namespace {

constexpr float fadeSeconds = 0.3F;
// Under the race's signs and clear of its buttons, which are in the corners.
constexpr Vec2 place{0, -240}, boardSize{1500, 180};
// Cream on plum, as on the menus' boards.
constexpr Colour cream = Colour::hex(0xFFF6E0);

}  // namespace

Notice& Notice::addTo(Object& parent) {
    Object& canvas = parent.addChild("Notice");
    canvas.add<Canvas>().order = 1;
    Object& board = canvas.addChild("board", {place, 0});
    board.layout = {{0.5F, 1}, {0.5F, 1}, boardSize};
    board.add<Image>(&parent.world().assets().picture("ui/kit/panel_plum"));
    Object& text = board.addChild("noticeText", {0, 4, 0});
    text.layout.size = boardSize - Vec2{100, 56};
    auto& notice = canvas.add<Notice>();
    notice.label_ = &text.add<Label>(TextStyle{.size = 42, .smallest = 36, .colour = cream});
    canvas.setActive(false);
    return notice;
}

void Notice::show(std::string_view text) {
    label_->setText(text);
    secondsLeft_ = shownSeconds;
    object().setActive(true);
}

void Notice::follow(std::string_view text) {
    if (!object().isActive()) {
        show(text);
        return;
    }
    if (label_->text() == text || std::find(next_.begin(), next_.end(), text) != next_.end()) return;
    next_.emplace_back(text);
}

void Notice::onFrame(float /*dt*/) {
    // The clock of the world stops for a pause, and a notice should not wait for the end of one.
    secondsLeft_ -= world().time.realFrame;
    object().opacity = std::clamp(std::min(shownSeconds - secondsLeft_, secondsLeft_) / fadeSeconds, 0.0F, 1.0F);
    if (secondsLeft_ > 0) return;
    if (next_.empty()) {
        object().setActive(false);
        return;
    }
    show(next_.front());
    next_.pop_front();
}

}  // namespace trunvale
