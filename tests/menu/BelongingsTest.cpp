/*
 * Plays the menu's shop, stage and settings screens by pressing named controls, then checks what
 * the player owns. Launches within a test share a data folder and a clock, so a fresh MenuPlayer
 * built from the same options reads what an earlier one has saved. The running player's store
 * gives the live values and the fresh one's the saved values, and moving the clock forward lets a
 * cooldown run down.
 */
#include <gmock/gmock.h>

#include "menu/MenuIniciManager.h"
#include "skins/Skins.h"
#include "support/MenuPlayer.h"

namespace trunvale {
namespace {

using testing::HasSubstr;

constexpr Character office = Character::office;
// At 10 million ticks a second, one tick is 100 nanoseconds.
constexpr std::uint64_t ticksPerMinute = 600'000'000;

int allCoins(const StoreFields& store) {
    int sum = 0;
    for (const int purse : store.monedesQueTens.values) sum += purse;
    return sum;
}

/// Launches of the game that share a save file and a clock.
struct MenuBelongings : testing::Test {
    TemporaryFolder folder;
    std::uint64_t now = 1'000'000'000 * ticksPerMinute;
    // The clock reads the member at every call, so adding to now moves time for running launches
    // too. folder must be declared before this, as its path is used here.
    SessionOptions launch{.dataFolder = folder.path(), .wallClock = [this] { return now; }};
};

TEST_F(MenuBelongings, ASkinIsBoughtOnceWornAndSwitchedOn) {
    MenuPlayer player(launch);
    const int price = player.store().preuSkins[office][3];
    // A reference into the live store, so that changing purse later changes what the menu sees.
    // One coin short is the closest case that must be refused.
    int& purse = player.store().monedesQueTens[office] = price - 1;
    player.arriveAt(2);
    player.openSheet("office");
    player.press("ApretarBotoToggleSkinActivada", 3);
    EXPECT_FALSE(player.store().skinsActivades[office][3]) << "it is not owned";
    player.press("ApretarBotoSkin", 3);
    player.press("ApretarBotoAcceptar");
    EXPECT_THAT(player.says("textConsell"), HasSubstr("don't have enough"));
    EXPECT_EQ(purse, price - 1);
    player.press("ApretarBotoTancar");

    purse = 2 * price;
    player.press("ApretarBotoSkin", 3);
    // The place is looked up once, because the button may be gone after the first touch. With
    // money for two, four quick touches must still leave one full price in the purse.
    const Vec2 accept = player.placeOf("ApretarBotoAcceptar").value();
    for (int finger = 0; finger < 4; ++finger) {
        player.touch(finger, accept);
        player.lift(finger);
    }
    player.settle();
    EXPECT_EQ(player.says("monedesQueTensText"), std::to_string(price));
    EXPECT_TRUE(MenuPlayer(launch).store().skinsDesbloquejades[office][3]);
    player.press("ApretarBotoTancar");

    EXPECT_FALSE(player.store().skinsActivades[office][3]);
    player.press("ApretarBotoSkin", 3);
    EXPECT_EQ(player.world().find<Skins>().skin(), 3);
    EXPECT_EQ(player.says("textBafaradaSkin"), "Teleworking changed my life! Now it's worse.");
    player.press("ApretarBotoToggleSkinActivada", 3);
    player.press("ApretarBotoToggleSkinActivada", 0);
    // Skin 0 is on from the start. It can be switched off once 3 is on, but then 3 is the last one
    // and this press must leave it alone.
    player.press("ApretarBotoToggleSkinActivada", 3);
    player.back();
    MenuPlayer later(launch);
    EXPECT_FALSE(later.store().skinsActivades[office][0]);
    EXPECT_TRUE(later.store().skinsActivades[office][3]) << "the last one stays on";
}

TEST_F(MenuBelongings, HintsLeadToWhatThePurseCanPay) {
    MenuPlayer player(launch);
    player.arriveAt(2);
    EXPECT_FALSE(player.label("ThereAreSkinsToUnlockText")) << "a skin without a price is not on offer";

    player.store().monedesQueTens[office] = player.store().preuSkins[office][1];
    // Arriving again lets the menu take the new purse into account.
    player.arrive();
    EXPECT_TRUE(player.label("ThereAreSkinsToUnlockText"));
    player.openSheet("office");
    const auto& slots = player.world().find<MenuIniciManager>().skinShop.slots;
    EXPECT_TRUE(slots[1].avisRodonaVermella_fletxa->isActive());
    EXPECT_FALSE(slots[4].avisRodonaVermella_fletxa->isActive());
    player.press("ApretarBotoSkin", 1);
    player.press("ApretarBotoAcceptar");
    player.press("ApretarBotoTancar");
    player.back();
    EXPECT_FALSE(player.label("youCanUnlockText"));
}

TEST_F(MenuBelongings, APrizeIsSavedWithItsCooldownAndCountedOutLater) {
    MenuPlayer player(launch);
    player.arriveAt(1);
    player.press("ApretarBotoMenu_Shop");
    player.pressTogether({{"ApretarBoto_WatchAD", {}}, {"ApretarBoto_WatchAD", {}}});
    // A second launch finds the prize in the save file while the first is still to count it out on
    // screen, so leaving early cannot lose it.
    const int won = allCoins(MenuPlayer(launch).store());
    EXPECT_THAT(won, testing::AllOf(testing::Ge(2), testing::Le(5)));
    player.wait(2.8F);
    EXPECT_EQ(player.says("coinsQueTeniesAbansPremiText"), "0");
    player.wait(0.4F);
    EXPECT_EQ(player.says("coinsQueTeniesAbansPremiText"), std::to_string(won));
    player.wait(2);
    EXPECT_TRUE(player.can("ApretarBotoTornarEnrere"));
    EXPECT_EQ(allCoins(player.store()), won);

    now += 25 * ticksPerMinute;
    MenuPlayer later(launch);
    later.arrive();
    later.press("ApretarBotoMenu_Shop");
    EXPECT_FALSE(later.can("ApretarBoto_WatchAD"));
    // 25 of 60 minutes have passed. After 35 more the hour is exactly over, and that is enough.
    EXPECT_EQ(later.says("tempsRestantMarcadorText"), "0h 35min");
    now += 35 * ticksPerMinute;
    later.settle();
    EXPECT_TRUE(later.can("ApretarBoto_WatchAD"));
}

TEST_F(MenuBelongings, OnlyAnOpenStageCanBeChosen) {
    MenuPlayer player(launch);
    player.store().stagesDesbloquejats_boolArray[4] = true;
    player.arrive();
    player.press("ApretarBotoMenu_Stage");
    player.press("ApretarBotoTriarStage", 4);
    player.press("ApretarBotoTriarStage", 5);
    EXPECT_EQ(MenuPlayer(launch).store().stageTriat, 4);
}

TEST_F(MenuBelongings, AResetNeedsAYesAndEndsTheCooldown) {
    MenuPlayer player(launch);
    // Starts a cooldown at the present moment. The clock stands still in this test, so it is the
    // reset that frees the button at the end.
    player.store().ticksMomentApretarAnunci = now;
    player.store().monedesQueTens[office] = 9;
    player.arriveAt(12);
    player.press("ApretarBotoMenu_Settings");
    player.press("ApretarBotoResetProgress");
    // Closing the question counts as a no, and the progress stays.
    player.press("ApretarBotoTancar");
    player.back();
    EXPECT_EQ(MenuPlayer(launch).store().capitolsDesbloquejats, 12);

    player.press("ApretarBotoMenu_Settings");
    player.press("ApretarBotoResetProgress");
    player.press("ApretarBotoAcceptar");
    EXPECT_EQ(MenuPlayer(launch).store().capitolsDesbloquejats, 0);
    EXPECT_EQ(allCoins(player.store()), 0);
    player.back();
    player.press("ApretarBotoMenu_Shop");
    EXPECT_TRUE(player.can("ApretarBoto_WatchAD"));
}

}  // namespace
}  // namespace trunvale
