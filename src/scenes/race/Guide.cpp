#include "platform/render/Sprite.h"
#include "run/ImatgeSoportController.h"
#include "run/OnionController.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

constexpr Vec2 paperSize{1170, 540};
constexpr Spot wholeLine{{0, 42}, {1040, 330}};
constexpr Spot lineBesidePicture{{-185, 42}, {670, 330}};

Object& addPaper(const RaceInterface& ui, Object& screen) {
    Object& paper = addImage(screen, "paper", "ui/kit/receipt_wide", {{335, 75}, paperSize}).object();
    Sprite& tail = addSprite(paper, "tail", "ui/kit/bubble_speech_tail", {-paperSize.x / 2 + 14, -20});
    tail.colour = palette::cream;
    tail.object().setLocalRotation({0, 0, -90});
    tail.object().setLocalScale({-1.15F, 1.5F, 1});
    addImage(paper, "dashes", "ui/kit/dashes", {{0, -140}, {1050, 4}}, Image::Fit::Stretch);
    addSprite(paper, "barcode", "ui/kit/barcode", {-425, -178});

    Object& tag = addImage(paper, "nameTag", "ui/kit/price_tag", {{-320, 272}, {420, 104}}).object();
    tag.setLocalRotation({0, 0, 3});
    addPhrase(ui, tag, "guideName", "guideName", print(50), {{22, 4}, {320, 64}});
    return paper;
}

void addButtons(const RaceInterface& ui, Object& screen) {
    GuidePanel& guide = ui.manager.guide;
    Object& buttons = addBox(screen, "buttons", {{370, -205}});
    Button& next = addPictureButton(buttons, "seguentExplicacioButton", "ui/kit/button_green", {{0, 0}, {380, 150}});
    addMotion(addSprite(next.object(), "arrow", "ui/kit/icon_next", {0, 10}).object(), "nudge");
    onClick(next, "ApretarBotoSeguentExplicacio", ui.manager, &PartidaManager::ApretarBotoSeguentExplicacio);
    guide.seguentExplicacioButton = next.object();

    const TextButton close =
        addTextButton(buttons, "tancarPantallaExplicacionsButton", "replyText", "green", {{0, -6}, {780, 160}});
    onClick(close.button, "ApretarBotoTancarExplicacio", ui.manager, &PartidaManager::ApretarBotoTancarExplicacio);
    guide.tancarPantallaExplicacionsButton = popsIn(close.button.object());
    guide.replyText = close.label;
    close.button.object().setActive(false);
}

/// The turbo button lies under the veil, so it is drawn once more above it while the guide presents it.
void addTurboHint(Object& screen) {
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
    Object& paper = addPaper(ui, screen);
    guide.onion = addOnion(screen, "onion", {-585, -430}, 0.92F);

    Label& line = addLabel(paper, "pantallaExplicacionsText", speech(58, TextStyle::Align::Start), wholeLine);
    guide.pantallaExplicacionsText = line;
    clips.on("MakeRoomForPicture", [&box = line.object()](int wanted) {
        const Spot& spot = wanted ? lineBesidePicture : wholeLine;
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
