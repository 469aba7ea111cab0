/*
 * Builds the cash register that offers a prize on the results screen, with its captions, the
 * player's purse and the two answers. addTill makes the animated root, and the helpers hang their
 * parts from it and store in the manager's till what has to change later. The whole till begins
 * hidden, so nothing here is seen until caixaRegistradora is switched on.
 */
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

void addMachine(Till& till, Object& parent) {
    Object& machine = addBox(parent, "machine", {{0, -40}});
    addSprite(machine, "drawer", "ui/hud/till_drawer");
    addSprite(machine, "body", "ui/hud/till");
    till.coinPantalla = addImage(machine, "coinPantalla", "ui/kit/coin", {{-84, 141}, Vec2{142}});
    till.multiplicador_x = addImage(machine, "multiplicador_x", "ui/hud/multiplier_2x", {{78, 141}, {160, 130}});

    // Coin and light share one box, so that they move together.
    Object& won = addBox(machine, "wonCoin", {{0, -290}});
    addShine(won, "light", {0, 0}, 460, palette::white.withAlpha(0.45F));
    till.coinCalaix = addImage(won, "coinCalaix", "ui/kit/coin", {{0, 0}, Vec2{150}});
}

void addCaption(const RaceInterface& ui, Object& parent, std::string name, std::string labelName,
                std::string_view key) {
    // Both captions use this one spot, so just one of them may be active at a time; addTill hides
    // the congratulations at the start.
    Object& caption = addImage(parent, std::move(name), "ui/kit/bubble_caption", {{0, 288}, {760, 140}}).object();
    addPhrase(ui, caption, std::move(labelName), key, print(46), filling({30, 18}, {0, 2}));
}

void addPurse(const RaceInterface& ui, Object& parent) {
    // The three parts sit side by side on a tag 500 wide: the words from -184 to 16, the coin from
    // 20 to 124 and the number from 126 to 230. A wider number would run off the tag, which ends
    // at 250.
    Object& purse = addImage(parent, "purse", "ui/kit/price_tag_white", {{685, -425}, {500, 116}}).object();
    addPhrase(ui, purse, "coins_youHaveText", "youHave", print(42), {{-84, 4}, {200, 60}});
    ui.manager.till.coinYouHave = addImage(purse, "coinYouHave", "ui/kit/coin", {{72, 6}, Vec2{104}});
    ui.manager.till.monedesQueTensText = addLabel(purse, "monedesQueTensText", print(60), {{178, 4}, {104, 72}});
}

}  // namespace

void addTill(const RaceInterface& ui, Object& screen) {
    Object& till = addBox(screen, "caixaRegistradora", {{-20, 0}});
    till.setActive(false);
    ui.manager.till.caixaRegistradora =
        addAnimator(till, "race/till").on("Sound", ui.audio, &AudioManager::FerSonarAudio);

    addMachine(ui.manager.till, till);
    addCaption(ui, till, "offer", "getPrizeByWatchingAdText", "prizeOffer");
    addCaption(ui, till, "congratulations", "congratulationsPrizeIsYoursText", "prizeWon");
    till.child("congratulations").setActive(false);
    addPurse(ui, till);

    Object& choices = addBox(till, "choices", {{20, -425}});
    onClick(addPhraseButton(ui, choices, "noVerAnuncioText", "skipAd", "grey", {{-230, 0}, {300, 124}}).button,
            "ApretarBotoNoVerAnuncio", ui.manager, &PartidaManager::ApretarBotoNoVerAnuncio);
    // The button is kept by reference because it gets both a click handler and the pulse that
    // draws the eye to it.
    Button& adButton =
        addPhraseButton(ui, choices, "claimText", "claim", "green", {{160, 0}, {440, 156}}, "advert").button;
    onClick(adButton, "ApretarBotoVerAnuncio", ui.manager, &PartidaManager::ApretarBotoVerAnuncio);
    addMotion(adButton.object(), "pulse");
}

}  // namespace trunvale
