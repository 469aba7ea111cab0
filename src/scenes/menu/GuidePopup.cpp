// The onion beside a till receipt of what he has to say.
#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "run/OnionController.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {

void addGuidePopup(const MenuBuilder& builder) {
    using Menu = MenuIniciManager;
    GuidePopup& guide = builder.menu.guide;
    Object& popup = builder.addPopup("pestanyaConsell");
    guide.pestanyaConsell = popup;

    Object& figure = animate(addBox(popup, "guide", {{-570, -400}}), "fromLeft");
    addPicture(figure, "ui/kit/glow", {{0, 300}, Vec2{1200}}, palette::grape);
    guide.onionConsell = addOnion(figure, {0, 0}, 0.98F);

    Object& panel = animate(addPicture(popup, "ui/kit/receipt_wide", {{340, 110}, {1140, 560}}), "popWithSound");
    addBox(panel, "tail", {{6, -70}, {}, anchor::left})
        .add<Sprite>(&popup.world().assets().picture("menu/fittings/tail"));
    Object& tag = tilted(addPicture(panel, "ui/kit/price_tag", {{260, -4}, {400, 108}, anchor::topLeft}), 3);
    addLabel(tag, "name", print(48), filling({44, 16}, {20, 4}), "Pelbo Onion");
    guide.textConsell = addLabel(panel, "textConsell", speech(62, TextStyle::Align::Start), {{0, 36}, {1010, 350}});
    addDashes(panel, -160, 1020);
    addPicture(panel, "ui/kit/barcode", {{-400, -200}, {220, 36}});

    const auto add = [&](std::string name, std::string_view colour, std::string_view icon, float x) -> Button& {
        Button& button = addRoundButton(popup, std::move(name), colour, icon, {{x, -170}, Vec2{190}});
        hidden(animate(button.object(), "pop"));
        return button;
    };
    // Closing lies where "no" does, away from "yes" and from "next", so that one press too many skips nothing.
    guide.botoDenegarCompra =
        builder.bind(add("botoDenegarCompra", "red", "close", 500), "ApretarBotoTancar", &Menu::ApretarBotoTancar);
    guide.botoAcceptarCompra = builder.bind(add("botoAcceptarCompra", "green", "tick", 750), "ApretarBotoAcceptar",
                                            &Menu::ApretarBotoAcceptar);
    guide.botoTancarPestanyaConsell = builder.bind(add("botoTancarPestanyaConsell", "blue", "tick", 500),
                                                   "ApretarBotoTancar", &Menu::ApretarBotoTancar);
    guide.botoSeguentConsell =
        builder.bind(add("botoSeguentConsell", "green", "next", 750), "SeguentConsell", &Menu::SeguentConsell);
}

}  // namespace trunvale
