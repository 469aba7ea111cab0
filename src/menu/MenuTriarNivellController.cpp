/*
 * Redraws the level buttons for the chapter chosen in the store whenever the screen is enabled.
 * The store is looked up first, since the other steps read it, and the chapter's colour is worked
 * out before the buttons are tinted with it. Padlocks, records and the number of buttons then
 * follow from the store alone. Levels count from 1, so slot 0 of the buttons stays unused.
 */
#include "menu/MenuTriarNivellController.h"

#include <fmt/core.h>

#include "menu/Chapters.h"
#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "run/Products.h"

namespace trunvale {
namespace {

constexpr float hueStep = 0.025F;
constexpr std::string_view noRecord = "--";

}  // namespace

void MenuTriarNivellController::onCreate() {
    world().log("level screen created");
}

void MenuTriarNivellController::onStart() {
    world().log("level screen started");
}

void MenuTriarNivellController::onEnable() {
    world().log("Enabled!!!");
    myDadesGuardadesManager = world().find<DadesGuardadesManager>();
    showProduct();
    AssignarHue();
    tintButtons();
    PosarCandau();
    ActualitzarMillorPosicioITemps();
    DesactivarNivells();
}

void MenuTriarNivellController::showProduct() {
    const Picture& product = world().assets().picture(productPicture(myDadesGuardadesManager->capitolTriat));
    // The images keep only a pointer, so the picture that the assets hand out must stay alive
    // while they show it.
    for (const Ref<Image>& image : products) image->picture = &product;
}

void MenuTriarNivellController::AssignarHue() {
    // A number that is no chapter keeps the colour of the last one. Before there has been any,
    // that is value 0, which is black.
    if (!isChapter(myDadesGuardadesManager->capitolTriat)) return;
    const ChapterColour colour = colourOf(myDadesGuardadesManager->capitolTriat);
    hue_capitol = colour.hue;
    saturation_capitol = colour.saturation;
    value_capitol = colour.value;
}

void MenuTriarNivellController::tintButtons() {
    for (int level = 1; level <= levelsShown; ++level) {
        // Each row repeats the same run of hues: level 7 has (7 - 1) % 5 = 1 and gets one step,
        // like level 2. The remainder wraps the colour circle, so 0.95 + 0.1 becomes 0.05.
        const float hue = std::fmod(hue_capitol + hueStep * static_cast<float>((level - 1) % levelsInARow), 1.0F);
        levels[level].imatge_nivell->colour = Colour::hsv(hue, saturation_capitol, value_capitol);
    }
}

void MenuTriarNivellController::PosarCandau() {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    // Only the newest chapter has padlocks. With 3 levels unlocked there, levels 4 to 10 are
    // locked; in any other chapter none is.
    const bool frontier = store.capitolTriat == store.capitolsDesbloquejats;
    for (int level = 1; level <= levelsShown; ++level) {
        levels[level].candau_nivell->setActive(frontier && level > store.nivellsDesbloquejats);
    }
}

void MenuTriarNivellController::ActualitzarMillorPosicioITemps() {
    const DadesGuardadesManager& store = *myDadesGuardadesManager;
    const int chapter = store.capitolTriat;
    for (int level = 1; level <= levelsShown; ++level) {
        const LevelButton& button = levels[level];
        button.textBestPosition->setText(store.text("menu.levels.bestPosition"));
        button.textBestTime->setText(store.text("menu.levels.bestTime"));
        // The headings suit any number, but the records are looked up with `at`, which throws for
        // a chapter that does not exist.
        if (!isChapter(chapter)) continue;
        EscriureMillorPosicio(*button.textMillorPosicio, store.millorPosicioCapitol.at(chapter).at(level),
                              store.numeroPersonatgesCapitol.at(chapter).at(level));
        EscriureMillorTemps(*button.textMillorTemps, store.millorTempsCapitol.at(chapter).at(level));
    }
}

void MenuTriarNivellController::EscriureMillorPosicio(Label& label, int millorPosicio, int numPersonatges) {
    // A position of 0 means that the level has no record. First is yellow, 2 to 9 white, and 10 or
    // worse red; the total is always white, as in "<color=yellow>1<color=white> / 8".
    if (millorPosicio == 0) return label.setText(noRecord);
    const char* colour = millorPosicio == 1 ? "yellow" : millorPosicio < 10 ? "white" : "red";
    label.setText(fmt::format("<color={}>{}<color=white> / {}", colour, millorPosicio, numPersonatges));
}

void MenuTriarNivellController::EscriureMillorTemps(Label& label, int millorTemps) {
    // The time is in whole seconds, and 0 stands for no record: 125 is written as "2min 5s".
    if (millorTemps == 0) return label.setText(noRecord);
    label.setText(fmt::format("{}min {}s", millorTemps / 60, millorTemps % 60));
}

void MenuTriarNivellController::DesactivarNivells() {
    const int count = myDadesGuardadesManager->levelsIn(myDadesGuardadesManager->capitolTriat);
    for (int level = 1; level <= levelsShown; ++level) {
        // With 7 levels, buttons 8 to 10 go off. A count below levelsInARow switches none off.
        levels[level].botoNivell->setActive(level <= count || count < levelsInARow);
    }
}

}  // namespace trunvale
