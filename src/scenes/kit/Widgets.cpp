/*
 * Builds the interface's pieces out of one another. Nearly all of them start with addBox, which
 * turns a Spot into a child with a position and a layout, and then add an image, label or control
 * to it. Buttons, sliders and toggles are put together from these simpler pieces, and their parts
 * are placed relative to the control. shareLetterSize adds a component that evens out letter sizes
 * each time it is enabled.
 */
#include "scenes/kit/Widgets.h"

#include "platform/files/Assets.h"
#include "platform/ui/Canvas.h"
#include "run/Tags.h"

namespace trunvale {
namespace {

std::string kit(std::string_view prefix, std::string_view name) {
    return "ui/kit/" + std::string(prefix) + std::string(name);
}

Button& addKitButton(Object& parent, std::string name, const std::string& picture, const Spot& spot) {
    Button& button = addPictureButton(parent, std::move(name), picture, spot);
    // Every kit button therefore needs a second picture, named like the first with "_pressed"
    // after it.
    button.pressedPicture = &parent.world().assets().picture(picture + "_pressed");
    return button;
}

/// Its size in layout units, as the first thing of a fixed size above it gives it.
Vec2 sizeWithin(const Object& object) {
    const Layout& layout = object.layout;
    // A layout is fixed only if its anchors agree on both axes. One that stretches along a single
    // axis also asks its parent, and an object without a parent gives its own size.
    if (layout.anchorMin == layout.anchorMax || !object.parent()) return layout.size;
    return layout.sizeIn(sizeWithin(*object.parent()));
}

// Works in two passes, since the common size is known only once every label has been measured.
class SharedLetterSize : public Component {
public:
    explicit SharedLetterSize(std::vector<Ref<Label>> labels) : labels_(std::move(labels)) {}

    void onEnable() override {
        constexpr float unlimited = std::numeric_limits<float>::infinity();
        float em = unlimited;
        for (const Ref<Label>& label : labels_) {
            // Lifts the limit of the last time before measuring. Otherwise a label could never
            // grow again, even if its text had become shorter.
            label->limitSize(unlimited);
            em = std::min(em, label->sizeIn(sizeWithin(label->object())));
        }
        // If the labels fit at 40, 34 and 38, all are limited to 34.
        for (const Ref<Label>& label : labels_) label->limitSize(em);
    }

private:
    std::vector<Ref<Label>> labels_;
};

}  // namespace

Object& addCanvas(Object& scene) {
    Object& canvas = scene.addChild("Canvas");
    canvas.setTag(tags::canvas);
    canvas.add<Canvas>();
    return canvas;
}

Object& addBox(Object& parent, std::string name, const Spot& spot) {
    Object& box = parent.addChild(std::move(name), {spot.at, 0});
    box.layout = {spot.anchorMin, spot.anchorMax, spot.size};
    return box;
}

Image& addImage(Object& parent, std::string name, const Picture* picture, const Spot& spot, Image::Fit fit) {
    return addBox(parent, std::move(name), spot).add<Image>(picture, fit);
}

Image& addImage(Object& parent, std::string name, std::string_view picture, const Spot& spot, Image::Fit fit) {
    return addImage(parent, std::move(name), &parent.world().assets().picture(picture), spot, fit);
}

Image& addColour(Object& parent, std::string name, Colour colour, const Spot& spot) {
    auto& image = addBox(parent, std::move(name), spot).add<Image>();
    image.colour = colour;
    return image;
}

Object& addVeil(Object& parent, std::string name, Colour colour) {
    Object& veil = addColour(parent, std::move(name), colour).object();
    veil.add<Control>();
    return veil;
}

Label& addLabel(Object& parent, std::string name, const TextStyle& style, const Spot& spot, std::string_view text) {
    return addBox(parent, std::move(name), spot).add<Label>(style, text);
}

Label& addProgressTag(Object& parent, std::string labelName, Vec2 at, Vec2 anchoredAt) {
    Object& tag = addImage(parent, "tag", "ui/kit/price_tag", {at, {280, 108}, anchoredAt}).object();
    return addLabel(tag, std::move(labelName), print(60), {{20, 4}, {190, 80}});
}

Animator& addPuppet(Object& parent, std::string name, std::string_view animation, const Spot& spot, float scale) {
    // The scale is on a holder, so that the clips move the puppet's root in its own units.
    Object& holder = addBox(parent, name + "_place", spot);
    // Only x keeps the sign, so a negative scale mirrors the puppet without turning it upside
    // down: -0.5 gives {-0.5, 0.5, 1}.
    holder.setLocalScale(Vec3{scale, std::abs(scale), 1});
    return addPuppet(holder.addChild(std::move(name)), animation);
}

Button& addPictureButton(Object& parent, std::string name, std::string_view picture, const Spot& spot) {
    return addImage(parent, std::move(name), picture, spot).object().add<Button>();
}

Button& addRoundButton(Object& parent, std::string name, std::string_view colour, std::string_view icon,
                       const Spot& spot) {
    Button& button = addKitButton(parent, std::move(name), kit("round_", colour), spot);
    // On a button 200 high and wide the icon is 120 across and sits 5 above the middle.
    addImage(button.object(), "icon", kit("icon_", icon), {{0, spot.size.y * 0.025F}, spot.size * 0.6F});
    return button;
}

TextButton addTextButton(Object& parent, std::string name, std::string labelName, std::string_view colour,
                         const Spot& spot, std::string_view icon, float textShare, bool oneLine) {
    constexpr float side = 28;
    constexpr float lip = 9;
    Button& button = addKitButton(parent, std::move(name), kit("button_", colour), spot);
    // The icon takes 62% of the button's height, and without one the label gets that room as well.
    const float iconSize = icon.empty() ? 0 : spot.size.y * 0.62F;
    // Words that shrink to fill their line would otherwise run into the icon.
    const float gap = oneLine && !icon.empty() ? 12 : 0;
    TextStyle style = heading(spot.size.y * textShare);
    style.wraps = !oneLine;
    // The label is inset alike on both sides and then moved over by half the icon and gap. On a
    // button of 400 x 100 with an icon and one line it runs from 28 + 62 + 12 = 102 to 372, so 28
    // stay free on the right. Upwards it runs from 28 to 90, as the lip takes room at the bottom.
    Label& label = addLabel(button.object(), std::move(labelName), style,
                            filling({side + (iconSize + gap) / 2, lip + 10}, {(iconSize + gap) / 2, lip}));
    // Added after the label, which has to stay the button's first child.
    if (!icon.empty()) {
        addImage(button.object(), "icon", kit("icon_", icon),
                 {{side + iconSize / 2 - 4, lip}, Vec2{iconSize}, anchor::left});
    }
    return {button, label};
}

void shareLetterSize(Object& holder, std::vector<Ref<Label>> labels) {
    holder.add<SharedLetterSize>(std::move(labels));
}

// The way is inset by the margin at both ends, and the knob is twice the margin wide, so at either
// end of the way it just reaches the slider's edge. A slider 600 wide has a way of 492. The slider
// is told the same margin, so the two must change together.
Slider& addSlider(Object& parent, std::string name, const Spot& spot) {
    constexpr float margin = 54;
    auto& slider = addBox(parent, std::move(name), spot).add<Slider>();
    Object& way = addBox(slider.object(), "way", filling({margin, 0}));
    // Reaches 30 beyond the way at each end, and the fill 20, so the fill stays inside the track.
    addImage(way, "track", "ui/kit/slider_track", {{0, 0}, {60, 56}, anchor::left, anchor::right});
    slider.fill = addImage(way, "fill", "ui/kit/slider_fill", {{0, 0}, {40, 36}, anchor::left, anchor::right}).object();
    slider.knob = addImage(way, "knob", "ui/kit/slider_knob", {{0, 0}, Vec2{2 * margin}}).object();
    slider.margin = margin;
    return slider;
}

Toggle& addToggle(Object& parent, std::string name, const Spot& spot) {
    // The off picture is the toggle itself, and the on picture is a mark that covers it. The mark
    // is assigned before setOn, so that the toggle starts in its off state with all its parts in
    // place.
    auto& toggle = addImage(parent, std::move(name), "ui/kit/toggle_off", spot).object().add<Toggle>();
    toggle.mark = addImage(toggle.object(), "mark", "ui/kit/toggle_on", filling()).object();
    toggle.setOn(false);
    return toggle;
}

}  // namespace trunvale
