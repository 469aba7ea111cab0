// The seven stages as framed pictures.
#include "run/ProgressUnlocks.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

// Wider and taller than pictureSize, which leaves gaps of 48 across and 128 down between pictures.
constexpr Vec2 pitch{456, 400};
constexpr Vec2 pictureSize{408, 272};

Object& addPadlock(const MenuBuilder& builder, Object& card, int stage) {
    const std::string number = std::to_string(stage);
    // The tint is the parent of the padlock, frame and price tag, so switching off this one object
    // unlocks the whole picture.
    Object& lock =
        addColour(card, "stageSelect_candau_" + number, Colour::hex(0x4F37A3, 0.2F), {{0, 0}, pictureSize}).object();
    addPicture(lock, "ui/kit/icon_padlock", {{-54, -56}, Vec2{104}, anchor::topRight});
    addPicture(lock, "ui/kit/frame_ink", filling(Vec2{-10}));
    Object& tag = tilted(addPicture(lock, "ui/kit/price_tag", {{0, -22}, {390, 112}, anchor::bottom}), -2);
    builder.say(addLabel(tag, "stageSelect_unlockText_" + number, print(36), filling({44, 14}, {20, 4})),
                "levels.unlocksAt", levelThatUnlocks(std::nullopt, stage));
    return lock;
}

void addStage(const MenuBuilder& builder, Object& screen, int stage) {
    const std::string number = std::to_string(stage);
    // Stages 1 to 4 fill the upper row and 5 to 7 the lower, at y 140 − 400 = −260. Stage 6
    // becomes cell 1 of 3, the middle one.
    const Vec2 at =
        stage <= 4 ? cellOf(stage - 1, 4, 1, pitch, {0, 140}) : cellOf(stage - 5, 3, 1, pitch, {0, 140 - pitch.y});
    auto& button = addBox(screen, "stage" + number, {at, pictureSize + 20.0F}).add<Button>();
    Object& card = builder.bind(button, "ApretarBotoTriarStage", &MenuIniciManager::ApretarBotoTriarStage, stage);
    popInTurn(card, stage);
    addPicture(card, "menu/fittings/well", filling(Vec2{0}, {0, -14}), palette::plum.withAlpha(0.3F));
    addPicture(card, "ui/stages/stage_" + number, {{0, 0}, pictureSize});
    addPicture(card, "ui/kit/frame_ink", filling());

    StageScreen& stages = builder.menu.stageScreen;
    // Both arrays are indexed by the stage number itself, counted from 1. Stage 1 has no padlock,
    // so candau[1] keeps its default.
    if (stage > 1) stages.candau[stage] = addPadlock(builder, card, stage);
    // Added after the padlock so that it lies on top. The tick hangs from the frame, so hiding the
    // frame hides both.
    Object& frame = addPicture(card, "ui/kit/frame_gold", filling(Vec2{-16}));
    addPicture(addPicture(frame, "ui/kit/round_green", {{0, 6}, Vec2{104}, anchor::bottom}), "ui/kit/icon_tick",
               {{0, 3}, Vec2{62}});
    stages.margeDaurat[stage] = hidden(animate(frame, "stamp"));
}

}  // namespace

void addStageScreen(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("stageSelect", Colour::hex(0x4C8DF5));
    builder.menu.screens.stageSelect = screen;
    // The two rows have room for seven. An eighth stage would ask for cell 3 in a row whose cells
    // run from 0 to 2.
    for (int stage = 1; stage <= stageCount; ++stage) addStage(builder, screen, stage);
    builder.addTitle(screen, "stage_text", "stages.title", 1300);
    builder.addBackButton(screen);
}

}  // namespace trunvale
