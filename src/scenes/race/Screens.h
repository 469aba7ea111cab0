#pragma once

#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "scenes/kit/Widgets.h"
#include "store/AudioManager.h"

// The screens of a race. Each function lays one out and hands its parts to whoever drives it.
namespace trunvale {

struct RaceInterface {
    Object& canvas;
    PartidaManager& manager;
    ProtagonistaController& player;
    AudioManager& audio;
};

void addBars(const RaceInterface& ui);
void addOpeningBlack(const RaceInterface& ui);
void addHud(const RaceInterface& ui);
void addRanking(const RaceInterface& ui);
void addEmotes(const RaceInterface& ui);
void addGuidePanel(const RaceInterface& ui);
void addPauseMenu(const RaceInterface& ui);
void addPrizeList(const RaceInterface& ui);
void addUnlockPopups(const RaceInterface& ui);
void addResults(const RaceInterface& ui);
void addWastedScreen(const RaceInterface& ui);
void addLoadingScreen(const RaceInterface& ui);

// Parts of the results.
void addNextLevelButton(const RaceInterface& ui, Object& screen, Vec2 at);
void addTill(const RaceInterface& ui, Object& screen);

}  // namespace trunvale
