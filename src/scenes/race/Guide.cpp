/*
 * Builds the panel on which the onion explains things during a race, and leaves references to its
 * parts in the manager's GuidePanel, through which they are driven later. The screen starts
 * switched off. Its clips can raise an event that moves the text aside for a picture, and its two
 * buttons report to the manager. Parts are added from back to front, beginning with the veil.
 */
#include "platform/render/Sprite.h"
#include "run/ImatgeSoportController.h"
#include "run/OnionController.h"
#include "scenes/kit/GuidePaper.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

// Spans x from −520 to 150, which leaves the right of the paper to the picture centred at 365.
constexpr Spot lineBesidePicture{{-185, 42}, {670, 330}};

// Both buttons lie on the same spot, so only one can be used at a time: the next button starts on
// and the closing one off.
void addButtons(const RaceInterface& ui, Object& screen) {
    GuidePanel& guide = ui.manager.guide;
    Object& buttons = addBox(screen, "buttons", {{335, -205}});
    Button& next = addPictureButton(buttons, "seguentExplicacioButton", "ui/kit/button_green", {{0, 0}, {380, 150}});
    addMotion(addSprite(next.object(), "arrow", "ui/kit/icon_next", {0, 10}).object(), "nudge");
    onClick(next, "ApretarBotoSeguentExplicacio", ui.manager, &PartidaManager::ApretarBotoSeguentExplicacio);
    guide.seguentExplicacioButton = next.object();

    const TextButton close =
        addTextButton(buttons, "tancarPantallaExplicacionsButton", "replyText", "green", {{0, -10}, {880, 168}});
    onClick(close.button, "ApretarBotoTancarExplicacio", ui.manager, &PartidaManager::ApretarBotoTancarExplicacio);
    guide.tancarPantallaExplicacionsButton = popsIn(close.button.object());
    guide.replyText = close.label;
    close.label.object().layout.size.y -= 26;  // so that the longest replies take two lines, not three
    close.button.object().setActive(false);
}

/// The turbo button lies under the veil, so it is drawn once more above it while the guide presents it.
void addTurboHint(Object& screen) {
    // The same corner and offset as the turbo button in addHud, −135 and 125. If that button
    // moves, this must move with it.
    Object& hint = addBox(screen, "turboHint", {{-135, 125}, {0, 0}, anchor::bottomRight});
    addSprite(hint, "turboGlow", "ui/kit/glow", {0, 0}, 1.2F).colour = palette::yellow;
    addSprite(hint, "turboHalo", "ui/kit/ring");
    addSprite(hint, "turboPicture", "ui/hud/button_turbo");
    addSprite(hint, "turboArrow", "ui/kit/arrow_down", {0, 190}, 0.8F);
}

}  // namespace

void addGuidePanel(const RaceInterface& ui) {
    GuidePanel& guide = ui.manager.guide;
    Animator& clips = addScreen(ui, "pantallaExplicacions", "guide");
    Object& screen = clips.object();
    guide.pantallaExplicacions = screen;

    addVeil(screen, "veil", Colour::hex(0x2C0F36, 0.8F));
    addSprite(screen, "glow", "ui/kit/glow", {-580, -130}, 3).colour = Colour::hex(0xA25CF0, 0.85F);
    Object& paper = addGuidePaper(screen);
    guide.onion = addOnion(addBox(screen, "onion_place", {{-585, -430}}), {0, 0}, 0.92F);

    Label& line = addLabel(paper, "pantallaExplicacionsText", speech(58, TextStyle::Align::Start), guideLine);
    guide.pantallaExplicacionsText = line;
    // Any value but 0 picks the narrow place. Only position and size are changed, not the anchors,
    // so both spots must share the same anchors. The label's object is captured by reference and
    // lives under the same screen as the clips.
    clips.on("MakeRoomForPicture", [&box = line.object()](int wanted) {
        const Spot& spot = wanted ? lineBesidePicture : guideLine;
        box.setLocalPosition({spot.at, 0});
        box.layout.size = spot.size;
    });

    Object& picture = addPuppet(paper, "imatgeSoport", "guide/support", {{365, 60}}, 0.9F).object();
    guide.imatgeSoport = picture.add<ImatgeSoportController>();
    picture.setActive(false);

    addButtons(ui, screen);
    addTurboHint(screen);
}

}  // namespace trunvale
