#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "scenes/kit/Style.h"

// The pieces that every screen is laid out with. Each adds a child and returns it, or the component that matters.
namespace trunvale {

namespace anchor {
constexpr Vec2 topLeft{0, 1}, top{0.5F, 1}, topRight{1, 1};
constexpr Vec2 left{0, 0.5F}, centre{0.5F, 0.5F}, right{1, 0.5F};
constexpr Vec2 bottomLeft{0, 0}, bottom{0.5F, 0}, bottomRight{1, 0};
}  // namespace anchor

/// A rectangle whose centre lies `at` from a point of its parent, y up.
struct Spot {
    Vec2 at{0};
    Vec2 size{0};
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchorMin;
};

/// All of the parent, less a margin.
constexpr Spot filling(Vec2 margin = Vec2{0}, Vec2 offset = Vec2{0}) {
    return {offset, margin * -2.0F, anchor::bottomLeft, anchor::topRight};
}

Object& addCanvas(Object& scene);
Object& addBox(Object& parent, std::string name, const Spot& spot = filling());

Image& addImage(Object& parent, std::string name, const Picture* picture, const Spot& spot,
                Image::Fit fit = Image::Fit::Contain);
Image& addImage(Object& parent, std::string name, std::string_view picture, const Spot& spot,
                Image::Fit fit = Image::Fit::Contain);
Image& addColour(Object& parent, std::string name, Colour colour, const Spot& spot = filling());
/// Covers its parent, and keeps touches from whatever lies behind.
Object& addVeil(Object& parent, std::string name, Colour colour = palette::plum.withAlpha(0.72F));

/// Name it for the field that holds it, where there is one.
Label& addLabel(Object& parent, std::string name, const TextStyle& style, const Spot& spot, std::string_view text = {});

/// The price tag that tells how far a load has come, and its label.
Label& addProgressTag(Object& parent, std::string labelName, Vec2 at, Vec2 anchoredAt = anchor::centre);

/// A puppet on the interface, with its origin at the spot's centre.
Animator& addPuppet(Object& parent, std::string name, std::string_view animation, const Spot& spot, float scale = 1);

/// A button that is one picture.
Button& addPictureButton(Object& parent, std::string name, std::string_view picture, const Spot& spot);
/// `colour` and `icon` are those of the kit: "green", "back".
Button& addRoundButton(Object& parent, std::string name, std::string_view colour, std::string_view icon,
                       const Spot& spot);

struct TextButton {
    Button& button;
    /// On the button's first child.
    Label& label;
};
/// `textShare` is the size of its letters as a share of its height. A label on `oneLine` shrinks rather than wrap.
TextButton addTextButton(Object& parent, std::string name, std::string labelName, std::string_view colour,
                         const Spot& spot, std::string_view icon = {}, float textShare = 0.42F, bool oneLine = false);

/// Whenever they come on, shows these labels at one size: that of the one that has to shrink the most. Each lies in
/// something of a fixed size, such as a button.
void shareLetterSize(Object& holder, std::vector<Ref<Label>> labels);

Slider& addSlider(Object& parent, std::string name, const Spot& spot);
Toggle& addToggle(Object& parent, std::string name, const Spot& spot);

/// Gives a call of the operation, for one of the control's handlers, and notes on the control what it does:
/// `button.onClick = calls(button, "ApretarBotoNivell", menu, &MenuIniciManager::ApretarBotoNivell, 3);`
template <class C, class Operation, class... Argument>
std::function<void()> calls(Control& control, std::string action, C& component, Operation operation,
                            Argument... argument) {
    control.action = std::move(action);
    ((control.argument = argument), ...);
    return [&component, operation, argument...] { (component.*operation)(argument...); };
}

/// The same for the usual case: `onClick(button, "ApretarBotoPause", manager, &PartidaManager::ApretarBotoPause);`
template <class... Call>
Button& onClick(Button& button, Call&&... call) {
    button.onClick = calls(button, std::forward<Call>(call)...);
    return button;
}

}  // namespace trunvale
