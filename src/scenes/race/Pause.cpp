/*
 * Builds the pause menu and the list of prizes, two separate pieces that the manager holds by
 * reference. The menu is a screen that starts switched off, with volume sliders above three
 * buttons. The list pairs lines of text with a column of product pictures, so both must keep the
 * same row height.
 */
#include "platform/render/Sprite.h"
#include "scenes/kit/Sound.h"
#include "scenes/race/Pieces.h"

namespace trunvale {

void addPauseMenu(const RaceInterface& ui) {
    Object& screen = addScreen(ui, "pauseMenu", "pause").object();
    ui.manager.pauseMenu = screen;
    addVeil(screen, "veil", Colour::hex(0x2C0F36, 0.85F));
    addSprite(screen, "glow", "ui/kit/glow", {-670, -140}, 2.2F).colour = Colour::hex(0xA25CF0, 0.8F);
    addOnion(addBox(screen, "onion_place", {{-670, -380}}), {0, 0}, 0.68F, "miradaAnunci");

    Object& panel = addImage(screen, "panel", "ui/kit/panel_cream", {{0, -35}, {760, 890}}).object();
    Object& title = addImage(panel, "title", "ui/kit/ribbon", {{0, 440}, {620, 150}}).object();
    addPhrase(ui, title, "pauseTitle", "paused", heading(76), {{0, 14}, {400, 90}});
    addVolumeSliders(panel, ui.audio, {{0, 235}, {640, 240}});
    addImage(panel, "dashes", "ui/kit/dashes", {{0, 96}, {640, 4}}, Image::Fit::Stretch);

    constexpr Vec2 size{660, 136};
    // The pause button of the hud calls this same handler, so it serves both to pause and to
    // resume.
    onClick(addPhraseButton(ui, panel, "pauseMenu_resumeGameText", "resume", "green", {{0, 0}, size}, "play").button,
            "ApretarBotoPause", ui.manager, &PartidaManager::ApretarBotoPause);
    addRetryButton(ui, panel, "pauseMenu_restartThisLevelText", "restart", {{0, -156}, size});
    addMainMenuButton(ui, panel, "pauseMenu_goToMainMenuText", {{0, -312}, size});
}

void addPrizeList(const RaceInterface& ui) {
    Object& list = addImage(ui.canvas, "llistaPremis", "ui/kit/receipt_narrow", {{665, 25}, {510, 640}}).object();
    ui.manager.llistaPremis = list;
    addAnimator(list, "race/prizeList");
    addPhrase(ui, list, "rewardsText", "rewards", print(54, palette::tomato), {{0, 240}, {440, 66}});

    constexpr float rowHeight = 70, rowsY = 12;
    TextStyle rows = print(40);
    // Line height is a multiple of the letter size: 70 / 40 = 1.75 makes each line as tall as a
    // row.
    rows.lineHeight = rowHeight / rows.size;
    rows.across = TextStyle::Align::End;
    // A wrapped line would push those after it out of step with the pictures.
    rows.wraps = false;
    addPhrase(ui, list, "llistaPremisText", "prizeList", rows, {{-42, rowsY}, {390, 6 * rowHeight}});
    // Five pictures centred on rowsY, at 152, 82, 12, −58 and −128.
    float y = rowsY + 2 * rowHeight;
    for (const char* points : {"6", "3", "2", "1", "0"}) {
        addProduct(ui, list, std::string("llistaPremis_alimentx") + points, {{192, y}, Vec2{70}});
        y -= rowHeight;
    }

    for (const float lineY : {196.0F, -174.0F}) {
        addImage(list, "dashes", "ui/kit/dashes", {{0, lineY}, {440, 4}}, Image::Fit::Stretch);
    }
    addPhrase(ui, list, "llistaPremisText_get6", "getSix", print(38, palette::leaf), {{0, -228}, {450, 88}});
}

}  // namespace trunvale
