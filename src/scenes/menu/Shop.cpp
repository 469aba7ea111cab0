// The shop inside the game about a shop, its prize, and the list of the purses.
#include "menu/PestanyaMonedes.h"
#include "menu/RetencionTimer.h"
#include "platform/files/Assets.h"
#include "scenes/menu/MenuBuilder.h"
#include "skins/Stills.h"

namespace trunvale {
namespace {

// The line on which the television and the viewer stand, measured from the middle of the screen,
// so it is below it.
constexpr float counterTop = -236;

/// Plays the calm music for as long as its screen shows.
class CalmMusic : public Component {
public:
    explicit CalmMusic(AudioManager& audio) : audio_(audio) {}

    void onEnable() override { audio_->FerSonarMusica(music::musicaMenus_tranquila); }
    void onDisable() override {
        // Leaving the shop for another screen brings the usual menu music back. When the object
        // itself is being removed, the music is left as it is.
        if (!object().isRemoved()) audio_->FerSonarMusica(music::musicaMenus);
    }

private:
    Ref<AudioManager> audio_;
};

void addTelevision(Object& screen) {
    Object& set = animate(addBox(screen, "television", {{600, counterTop}}), "land");
    Object& picture = addColour(set, "picture", Colour::hex(0x3F8CF0), {{-57, 246}, {470, 330}}).object();
    // Cuts the shine, which is 700 across, and the advert down to the 470 by 330 of the picture.
    // The television's frame is added after it and lies over its edges.
    picture.layout.clips = true;
    addShine(picture, "shine", {0, 0}, 700, palette::cream);
    addPuppet(picture, "advert", "menu/advert", {});
    addPicture(set, "menu/fittings/television", {{0, 290}, {690, 590}});
}

void addOffer(const MenuBuilder& builder, Object& screen) {
    // Not on the screen itself: the wait goes on, and can be begun, while that is hidden.
    auto& timer = builder.menu.object().add<RetencionTimer>();
    const Vec2 at{0, -408};
    Object& board = animate(addPicture(screen, "ui/kit/panel_plum", {at, {1100, 170}}), "pop");
    addPicture(board, "ui/kit/icon_clock", {{100, 5}, Vec2{104}, anchor::left});
    Label& comeBack = addLabel(board, "volverVerAnuncioText", print(32, palette::lilac), {{-90, 36}, {570, 42}});
    timer.volverVerAnuncioText = builder.say(comeBack, "shop.comeBack");
    // Measured from the label above and not from the board, because that label is its parent: the
    // second line sits 50 under the first and moves with it.
    const Spot below{{0, -50}, {570, 56}};
    builder.say(addLabel(comeBack.object(), "shop_puedesVolverAVerText", print(41, palette::cream), below),
                "shop.watchAgain");
    timer.tempsRestantMarcadorText =
        addLabel(board, "tempsRestantMarcadorText", print(70, palette::yellow), {{356, 5}, {320, 100}});

    // Larger than the board and centred on it, so that once it shows it covers the clock, the
    // texts and the time left. It starts hidden, and the timer gets its object.
    const TextButton offer = addTextButton(board, "botoMirarAnunci", "shop_watchAdToGetCoinsText", "green",
                                           {{0, 0}, {1360, 190}}, "advert", 0.28F, true);
    builder.say(offer.label, "shop.watchAd");
    builder.bind(offer.button, "ApretarBoto_WatchAD", &MenuIniciManager::ApretarBoto_WatchAD);
    timer.botoMirarAnunci = hidden(animate(offer.button.object(), "pulse"));
}

}  // namespace

void addShop(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuShop", Colour::hex(0xFF8FC0));
    builder.menu.screens.menuShop = screen;
    screen.add<CalmMusic>(builder.audio);

    // Comes before the stall, so that the counter hides her lower part. What stands on the counter
    // is added after the stall for the same reason.
    addActor(screen, "employeeWoman", "talk", {-720, counterTop - 170}, 1.2F);
    // The 20 puts the ledge's top edge at -216, a little above the line at -236, so the things
    // standing on that line stand on the ledge and not at its rim.
    addStall(screen, counterTop + 20);
    addTelevision(screen);
    addOnion(animate(addBox(screen, "viewer", {{-40, counterTop}}), "land", 0.1F), {0, 0}, 0.66F, "miradaAnunci");

    Label& about = addSpeechBubble(screen, "shop_shopInsideGameAboutText", {{-566, 252}, {760, 200}}, 10, 40);
    // The label's parent is the bubble, so bubble, tail and text pop as one. The second bubble
    // waits twice as long, so it follows like an answer.
    animate(*builder.say(about, "shop.about").object().parent(), "pop", 0.25F);
    Label& praise = addSpeechBubble(screen, "shop_adSoInterestingText", {{70, 290}, {440, 130}}, -10, 38);
    animate(*builder.say(praise, "shop.interesting").object().parent(), "pop", 0.5F);

    addOffer(builder, screen);
    builder.addTitle(screen, "shop_text", "main.shop", 560);
    builder.addBackButton(screen);
    builder.addCoinTabButton(screen);
}

void addPrizeTab(const MenuBuilder& builder) {
    PrizeTab& prize = builder.menu.prize;
    Object& popup = builder.addPopup("pestanyaPremiAnunci");
    prize.pestanyaPremiAnunci = popup;
    addClipsWithSound(popup, "menu/prize");
    addBackdrop(popup, "backdrop", palette::grape);
    addShine(popup, "shine", {0, 40}, 1500, palette::yellow);
    addConfetti(popup);

    Object& ribbon = animate(addPicture(popup, "ui/kit/ribbon", {{0, 380}, {940, 160}}), "drop");
    builder.say(addLabel(ribbon, "youGotText", heading(76), filling({110, 30}, {0, 12})), "shop.youGot");
    // The coins go into the list in a fixed order: the prize itself, the one in the purse and then
    // the change. Code that goes by their index relies on it. They start without a picture.
    prize.coins.emplace_back(addImage(addBox(popup, "coin", {{0, 50}, Vec2{400}}), "coinPremi", nullptr, filling()));
    prize.multiplicador_x = addImage(popup, "multiplicador_x", nullptr, {{270, -60}, {300, 240}});
    tilted(prize.multiplicador_x->object(), 8);
    // Both ends are included. The table is indexed by the number of coins itself, so an entry
    // outside this range is not filled here.
    for (int coins = fewestPrizeCoins; coins <= mostPrizeCoins; ++coins) {
        prize.multiplicador[coins] =
            &popup.world().assets().picture("ui/hud/multiplier_" + std::to_string(coins) + "x");
    }

    Object& purse = addImage(popup, "purse", "ui/kit/panel_cream", {{0, -330}, {860, 180}}).object();
    builder.say(addLabel(purse, "youOwnText", print(56), {{-160, 6}, {440, 110}}), "shop.youOwn");
    prize.coins.emplace_back(addImage(purse, "coinTens", nullptr, {{150, 6}, Vec2{124}}));
    prize.coinsQueTeniesAbansPremiText =
        addLabel(purse, "coinsQueTeniesAbansPremiText", heading(90, palette::yellow), {{306, 6}, {170, 120}});
    // Starts at the same point as the prize, 50 above the middle, but is 240 across instead of
    // 400. Added last, it lies over the purse too.
    prize.coins.emplace_back(addImage(popup, "change", nullptr, {{0, 50}, Vec2{240}}));
}

void addCoinTab(const MenuBuilder& builder) {
    Object& popup = builder.addPopup("pestanyaMonedes");
    builder.menu.tabs.pestanyaMonedes = popup;
    auto& purses = popup.add<PestanyaMonedes>();
    Object& tab = builder.addTab(popup, {1600, 880}, "youCoinsText", "shop.yourCoins");

    int place = 0;
    // Goes by number up to that of Character::happy, that one included. A number without a
    // character is skipped and takes no place, so the purses leave no hole in the grid.
    for (int number = 0; number <= characterNumbers[Character::happy]; ++number) {
        const auto who = characterWithNumber(number);
        if (!who) continue;
        Object& cell = addBox(tab, "purse", {cellOf(place, 6, 3, {246, 236}, {0, -24}), {220, 220}});
        // The place is also the turn, so the purses pop up one frame after another, row by row. It
        // goes up only here, after the cell has used it.
        popInTurn(cell, place++);
        addPicture(cell, "ui/kit/pill", {{0, -74}, {190, 64}}, palette::plum);
        addImage(cell, "coin", &coinOf(popup.world(), *who), {{0, 30}, Vec2{176}});
        purses.monedes[*who] = addLabel(cell, "monedes_" + std::string(characterKeys[*who]), print(42, palette::cream),
                                        {{0, -77}, {170, 52}});
    }
    // Place now equals the number of purses, so the barcode takes the first free cell. The grid
    // has 18, which leaves room for it after at most 17 purses.
    addPicture(tab, "ui/kit/barcode", {cellOf(place, 6, 3, {246, 236}, {0, -24}), {200, 32}});
}

}  // namespace trunvale
