// The onion beside a till receipt of what he has to say.
#include "run/OnionController.h"
#include "scenes/kit/GuidePaper.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {

// Builds the advice popup, with the onion on the left, the paper for its words, and four round
// buttons. The parts that change from one piece of advice to the next are handed to
// builder.menu.guide. The buttons share two places, at 500 and 750, so they form pairs: refuse and
// accept, or close and next.
void addGuidePopup(const MenuBuilder& builder) {
    using Menu = MenuIniciManager;
    GuidePopup& guide = builder.menu.guide;
    Object& popup = builder.addPopup("pestanyaConsell");
    guide.pestanyaConsell = popup;

    Object& figure = animate(addBox(popup, "guide", {{-590, -440}}), "fromLeft");
    addPicture(figure, "ui/kit/glow", {{0, 300}, Vec2{1200}}, palette::grape);
    guide.onionConsell = addOnion(figure, {0, 0}, 0.95F);

    Object& paper = animate(addGuidePaper(popup), "popWithSound");
    guide.textConsell = addLabel(paper, "textConsell", speech(60, TextStyle::Align::Start), guideLine);

    const auto add = [&](std::string name, std::string_view colour, std::string_view icon, float x) -> Button& {
        Button& button = addRoundButton(popup, std::move(name), colour, icon, {{x, -195}, Vec2{190}});
        // All four start hidden, as two of them lie on top of the other two.
        hidden(animate(button.object(), "pop"));
        return button;
    };
    // Closing lies away from "yes" and from "next", so that one press too many skips nothing.
    guide.botoDenegarCompra =
        builder.bind(add("botoDenegarCompra", "red", "close", 500), "ApretarBotoTancar", &Menu::ApretarBotoTancar);
    guide.botoAcceptarCompra = builder.bind(add("botoAcceptarCompra", "green", "tick", 750), "ApretarBotoAcceptar",
                                            &Menu::ApretarBotoAcceptar);
    // Runs the same handler as refusing, so ApretarBotoTancar has to serve both a question and
    // plain advice.
    guide.botoTancarPestanyaConsell = builder.bind(add("botoTancarPestanyaConsell", "blue", "tick", 500),
                                                   "ApretarBotoTancar", &Menu::ApretarBotoTancar);
    guide.botoSeguentConsell =
        builder.bind(add("botoSeguentConsell", "green", "next", 750), "SeguentConsell", &Menu::SeguentConsell);
}

}  // namespace trunvale
