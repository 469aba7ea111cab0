/*
 * Builds the loading screen, switched off at first, with the onion beside a speech bubble. The
 * manager's LoadingScreen receives the screen, the onion and the bubble's label.
 */
#include "run/OnionController.h"
#include "scenes/race/Pieces.h"

namespace trunvale {

void addLoadingScreen(const RaceInterface& ui) {
    LoadingScreen& loading = ui.manager.loading;
    Object& screen = addScreen(ui, "myLoadingScene", "loading").object();
    loading.myLoadingScene = screen;
    addBackdrop(screen, "backdrop", backdropColour);
    addShine(screen, "light", {-520, -30}, 1400, palette::lilac.withAlpha(0.45F));
    loading.onion_general_loadingScene = addOnion(addBox(screen, "onion_place", {{-520, -370}}), {0, 0}, 1);

    Object& bubble = addImage(screen, "bubble", "ui/kit/bubble_speech", {{400, 130}, {980, 440}}).object();
    addSprite(bubble, "tail", "ui/kit/bubble_speech_tail", {-370, -212}, 1.3F);
    // Not registered as a phrase, unlike the loading caption below, so its text has to be set
    // through this reference.
    loading.loadingSceneFraseText = addLabel(bubble, "loadingSceneFraseText", speech(58), filling({60, 44}));

    addSprite(screen, "cart", "ui/kit/icon_cart", {220, -320}, 1.2F);
    TextStyle style = heading(68);
    style.across = TextStyle::Align::Start;
    addPhrase(ui, screen, "loadingText", "loading", style, {{560, -326}, {480, 90}});
}

}  // namespace trunvale
