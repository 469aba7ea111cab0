// The rack of skins on a character's sheet, and what the character has to say about the one it wears.
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

constexpr float trayWidth = 1280;
constexpr float trayBorder = 26;
// Leaves 1280 − 2 × 26 = 1228 for the slots, the width that Rack divides.
constexpr float rackWidth = trayWidth - 2 * trayBorder;
constexpr float widestSlot = 480;
// Indexed by skin number. With mostSkins below seven this would not compile, and above seven the
// extra skins would get a default Colour.
constexpr Colour cardColours[mostSkins] = {Colour::hex(0x7FD6F7), Colour::hex(0xFF9CC6), Colour::hex(0x8FE07A),
                                           Colour::hex(0xFFAB5E), Colour::hex(0xC9A8FF), Colour::hex(0x6FE3D2),
                                           Colour::hex(0xFF9A8F)};

/// Shares the rack out among as many skins as the character has, and narrows the tray round a few.
class Rack : public Component {
public:
    explicit Rack(const SkinShop& shop) : shop_(shop) {}

    // Measures again every frame, so the tray follows as soon as a card is switched on or off
    // elsewhere.
    void onFrame(float /*dt*/) override {
        // Starts at 1, so the first slot is taken as shown and the division below never meets a
        // zero. The count stops at the first inactive card, so an active one after a gap is not
        // laid out.
        int shown = 1;
        while (shown < mostSkins && shop_.slots[shown].botoSkin->isActive()) ++shown;
        // Three skins get 1228 / 3, about 409 each, and the tray stays 1280 wide. Two would get
        // 614, are held to 480, and the tray shrinks to 2 × 480 + 52 = 1012.
        const float pitch = std::min(rackWidth / static_cast<float>(shown), widestSlot);
        object().layout.size.x = pitch * static_cast<float>(shown) + 2 * trayBorder;
        for (int skin = 0; skin < shown; ++skin) {
            // Child number stands for skin number, so the places must be the rack's first
            // children, in skin order.
            Object& place = object().child(skin);
            place.layout.size.x = pitch * 0.96F;
            place.setLocalPosition({cellOf(skin, shown, 1, {pitch, 0}, {0, 0}), 0});
        }
    }

private:
    const SkinShop& shop_;
};

/// Puts three dots in a bubble that comes up with nothing to say.
class Speechless : public Component {
public:
    // Looks at the text only when switched on, so the remark must be set before the bubble is
    // shown. Both references must be filled by then too, which addRemark does right after adding
    // the component.
    void onEnable() override { dots->setActive(speech->text().empty()); }

    Ref<Label> speech;
    Ref<Object> dots;
};

void addRemark(SkinShop& shop) {
    shop.textBafaradaSkin = addSpeechBubble(*shop.skinsNull, "textBafaradaSkin", {{-566, 420}, {430, 210}}, -60, 40);
    // The label's direct parent is taken for the whole bubble: it is what gets hidden and what
    // carries the dots.
    Object& bubble = *shop.textBafaradaSkin->object().parent();
    shop.bafaradaSkins = hidden(animate(bubble, "pop"));
    auto& speechless = bubble.add<Speechless>();
    speechless.speech = shop.textBafaradaSkin;
    speechless.dots = addBox(bubble, "dots");
    for (const float x : {-60.0F, 0.0F, 60.0F}) {
        animate(addPicture(*speechless.dots, "ui/kit/confetti_dot", {{x, -8}, Vec2{32}}, palette::plum), "point",
                x / 500);
    }
}

void addPadlock(Object& card, SkinSlot& slot, int skin) {
    Object& lock = addBox(card, "candau");
    slot.candau = lock;
    addPicture(lock, "ui/kit/icon_padlock", {{-28, -28}, Vec2{76}, anchor::topRight});
    Object& price = addPicture(lock, "ui/kit/bubble_caption", {{1, -128}, {8, 126}, anchor::left, anchor::right});
    slot.preuSkin_text =
        addLabel(price, "preuSkin" + std::to_string(skin) + "_text", print(52), filling({15, 14}, {-1, 8}));
    // Created without a picture; the reference in the slot is the way to give it one.
    slot.iconaMoneda = addImage(price, "iconaMoneda", nullptr, {{-36, 44}, Vec2{72}, {0.36F, 0.5F}});
    slot.comprarText = addLabel(price, "comprarText_array", print(32, palette::leaf), {{0, -30}, {150, 38}});
}

SkinSlot addSlot(const MenuBuilder& builder, Object& rack, int skin) {
    const std::string number = std::to_string(skin);
    Object& place = addBox(rack, "place", {});
    SkinSlot slot;
    Button& button = addPictureButton(place, "botoSkin" + number, "menu/fittings/card", columnOf(0, 1, 0, 54, 380));
    Object& card = builder.bind(button, "ApretarBotoSkin", &MenuIniciManager::ApretarBotoSkin, skin);
    // Rack counts by this card, not by the place round it. The toggle hangs from the place, so
    // switching the card off leaves the toggle as it is.
    slot.botoSkin = animate(card, "pop", 0.03F * static_cast<float>(skin));
    card.get<Image>().colour = cardColours[skin];
    addBurst(card);
    Object& window = addBox(card, "window", filling({8, 22}, {0, 14}));
    // Cuts off whatever part of the picture reaches past the window. The padlock hangs from the
    // card instead, so it is not cut.
    window.layout.clips = true;
    slot.picture = addImage(window, "picture", nullptr, filling({0, 8}));
    // The first skin has no padlock, so its candau, preuSkin_text, iconaMoneda and comprarText
    // keep their defaults. Code that walks the slots must allow for that.
    if (skin > 0) addPadlock(card, slot, skin);

    Toggle& toggle = addToggle(place, "toggle" + number, {{0, -188}, {164, 104}});
    builder.popWhenPressed(toggle);
    const auto report = calls(toggle, "ApretarBotoToggleSkinActivada", builder.menu,
                              &MenuIniciManager::ApretarBotoToggleSkinActivada, skin);
    // The new state is dropped and the handler is told only the skin number. The callable is
    // captured by copy because the local one ends with this function.
    toggle.onChange = [report](bool /*on*/) { report(); };
    slot.toggle = toggle;
    animate(toggle.object(), "pop", 0.03F * static_cast<float>(skin));

    slot.avisRodonaVermella_fletxa =
        hidden(animate(addPicture(card, "ui/kit/arrow_down", {{-22, 6}, {72, 90}, anchor::top}), "point"));
    return slot;
}

}  // namespace

void addSkinShop(const MenuBuilder& builder, Object& sheet) {
    SkinShop& shop = builder.menu.skinShop;
    shop.skinsNull = addBox(sheet, "skinsNull");
    Object& rack = addPicture(*shop.skinsNull, "ui/kit/panel_plum", {{300, -250}, {trayWidth, 540}});
    animate(rack, "fadeIn");
    // Rack only stores the reference here, but its first frame reads the slots, so the loop below
    // must have filled them before then.
    rack.add<Rack>(shop);
    for (int skin = 0; skin < mostSkins; ++skin) shop.slots[skin] = addSlot(builder, rack, skin);

    shop.textVersioSkin =
        addLabel(*shop.skinsNull, "textVersioSkin", heading(40, palette::yellow), {{-645, -460}, {580, 120}});
    addRemark(shop);
}

}  // namespace trunvale
