// The rack of skins on a character's sheet, and what the character has to say about the one it wears.
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

constexpr Vec2 cardSize{172, 360};

/// Puts three dots in a bubble that comes up with nothing to say.
class Speechless : public Component {
public:
    void onEnable() override { dots->setActive(speech->text().empty()); }

    Ref<Label> speech;
    Ref<Object> dots;
};

void addRemark(SkinShop& shop) {
    shop.textBafaradaSkin = addSpeechBubble(*shop.skinsNull, "textBafaradaSkin", {{-566, 420}, {430, 210}}, -60, 40);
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
    addPicture(lock, "menu/fittings/well", filling({8, 14}, {0, 6}), palette::plum.withAlpha(0.25F));
    addPicture(lock, "ui/kit/icon_padlock", {{-30, -28}, Vec2{70}, anchor::topRight});
    Object& price = addPicture(lock, "ui/kit/bubble_caption", {{1, -108}, {176, 132}});
    slot.preuSkin_text =
        addLabel(price, "preuSkin" + std::to_string(skin) + "_text", print(48), filling({14, 19}, {-1, 3}));
    slot.iconaMoneda = addImage(price, "iconaMoneda", nullptr, {{0, 60}, Vec2{64}});
    slot.comprarText = addLabel(price, "comprarText_array", print(32, palette::leaf), {{0, -34}, {150, 38}});
}

SkinSlot addSlot(const MenuBuilder& builder, Object& rack, int skin) {
    const std::string number = std::to_string(skin);
    const Vec2 at = cellOf(skin, mostSkins, 1, {175, 0}, {0, 58});
    Object& empty = addPicture(rack, "menu/fittings/well", {at + Vec2{0, 4}, cardSize - Vec2{14, 20}},
                               palette::plum.withAlpha(0.45F));
    addPicture(empty, "menu/fittings/hanger", {{0, 0}, Vec2{104}}, palette::lilac.withAlpha(0.2F));

    SkinSlot slot;
    Button& button = addPictureButton(rack, "botoSkin" + number, "menu/fittings/card", {at, cardSize});
    Object& card = builder.bind(button, "ApretarBotoSkin", &MenuIniciManager::ApretarBotoSkin, skin);
    slot.botoSkin = animate(card, "pop", 0.03F * static_cast<float>(skin));
    card.get<Image>().colour = palette::sky;
    Object& window = addBox(card, "window", filling({8, 22}, {0, 14}));
    window.layout.clips = true;
    slot.picture = addImage(window, "picture", nullptr, filling({0, 8}));
    if (skin > 0) addPadlock(card, slot, skin);

    Toggle& toggle = addToggle(rack, "toggle" + number, {{at.x, -180}, {164, 104}});
    builder.popWhenPressed(toggle);
    const auto report = calls(toggle, "ApretarBotoToggleSkinActivada", builder.menu,
                              &MenuIniciManager::ApretarBotoToggleSkinActivada, skin);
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
    Object& rack = addPicture(*shop.skinsNull, "ui/kit/panel_plum", {{300, -250}, {1280, 540}});
    animate(rack, "fadeIn");
    for (int skin = 0; skin < mostSkins; ++skin) shop.slots[skin] = addSlot(builder, rack, skin);

    shop.textVersioSkin =
        addLabel(*shop.skinsNull, "textVersioSkin", heading(40, palette::yellow), {{-645, -460}, {580, 120}});
    addRemark(shop);
}

}  // namespace trunvale
