// The skin shop on a character's sheet: trying on, buying, and switching on for the races.
#include <fmt/core.h>

#include "menu/MenuIniciManager.h"
#include "menu/Typing.h"
#include "platform/scene/World.h"
#include "run/ProgressUnlocks.h"
#include "skins/Skins.h"
#include "store/Texts.h"

namespace trunvale {
namespace {

constexpr float pauseBeforeCaption = 0.2F;
constexpr float secondsPerLetter = 0.005F;
/// However few skins a character has, so many toggles follow the store, seen or not.
constexpr int togglesInUse = 5;

// Each character has a purse of their own. At a price of 50, 50 coins are enough and 49 are not. A
// price of 0 marks a skin that coins cannot buy, and an owned one no longer counts.
bool canBuy(const StoreFields& store, Character who, int skin) {
    const int price = store.preuSkins[who].at(skin);
    return price != 0 && store.monedesQueTens[who] >= price && !store.skinsDesbloquejades[who].at(skin);
}

}  // namespace

// With three skins, slots 0 to 2 show and the rest are hidden; 1 and 2 also get a price, while the
// first skin never does. The toggles all end switched off, so ActualitzarImatgeTogglesDeLesSkins
// has to follow.
void MenuIniciManager::ActualitzarBotonsSkinsPelPersonatgeTriat() {
    for (int skin = 0; skin < mostSkins; ++skin) {
        const SkinSlot& slot = skinShop.slots[skin];
        const bool exists = skin < selected().skins;
        slot.botoSkin->setActive(exists);
        slot.toggle->setOn(false);
        slot.toggle->object().setActive(exists);
        if (exists) slot.picture->picture = characters[selected().who].triarSkin.at(skin);
        if (exists && skin > 0) showPrice(skin);
    }
}

void MenuIniciManager::showPrice(int skin) {
    const SkinSlot& slot = skinShop.slots[skin];
    const std::string level = levelThatUnlocks(selected().who, skin);
    // An empty level means that coins buy the skin. Otherwise the price label names the level that
    // unlocks it, and the buy text and the coin are hidden.
    const bool forSale = level.empty();
    slot.candau->setActive(!owns(skin));
    slot.preuSkin_text->setText(forSale ? std::to_string(priceOf(skin)) : textWith("menu.levels.unlocksAt", level));
    slot.comprarText->setText(store().text("menu.sheet.buy"));
    slot.comprarText->object().setActive(forSale);
    slot.iconaMoneda->picture = characters[selected().who].coin;
    slot.iconaMoneda->object().setActive(forSale);
}

// A press has three outcomes: an owned skin is tried on, one with a price brings up the question
// of buying, and one without a price is only logged.
void MenuIniciManager::ApretarBotoSkin(int numSkin) {
    // The flatmate has no wardrobe, and so nothing to own.
    const bool owned = selected().who == Character::company || owns(numSkin);
    const bool offered = !owned && priceOf(numSkin) != 0;
    if (owned) {
        tryOn(numSkin);
    } else if (offered) {
        // The answer comes in a later press, so the skin is remembered here for buySkin.
        numeroSkinQueVolsComprar = numSkin;
        askGuide(popupActualEnum::ACCEPTARCOMPRA, "confirmarcompraskin");
    } else {
        world().log("val zero!!");
    }
    // Started after tryOn, which writes the caption that is to be typed.
    startSequence(CorrutinaEscriureTextVersioLletraALletra());
    // Switched off first, so that it pops up anew.
    skinShop.bafaradaSkins->setActive(false);
    // The bubble stays hidden while the guide asks about a purchase, for the first skin, and for
    // the protagonist. Skin 2 brings it up if owned, but not while it is for sale.
    skinShop.bafaradaSkins->setActive(!offered && numSkin != 0 && selected().who != Character::protagonista);
}

void MenuIniciManager::tryOn(int skin) {
    // A character can have several Skins components, and they must all change together to show the
    // same skin.
    for (const Ref<Skins>& skins : characters[selected().who].wardrobe) skins->TriarSkinAlMenu(skin);
    const auto line = [&](std::string_view name) {
        const std::string key = fmt::format("skins.{}.{}.{}", selected().key(), skin, name);
        // Not every skin need have a caption or a speech, so the key is checked first and a
        // missing one leaves the label empty.
        return hasText(world().assets(), key) ? store().text(key) : std::string();
    };
    skinShop.textVersioSkin->setText(line("caption"));
    skinShop.textBafaradaSkin->setText(line("speech"));
}

// Not a coroutine itself: it only hands on the typing sequence with this label and its timings.
Sequence MenuIniciManager::CorrutinaEscriureTextVersioLletraALletra() const {
    return CorrutinaEscriureLletraALletra(skinShop.textVersioSkin, secondsPerLetter, pauseBeforeCaption);
}

void MenuIniciManager::buySkin() {
    const int skin = numeroSkinQueVolsComprar;
    // The accept action may be called again for the same skin; this keeps it from being paid for
    // twice.
    if (owns(skin)) return;
    // A reference, so the subtraction below changes the store itself: 120 coins less a price of
    // 100 leave 20.
    int& purse = store().monedesQueTens[selected().who];
    if (purse < priceOf(skin)) {
        proximConsellString = "noTienesDinero";
        ActualitzarConsell(proximConsellString);
        return;
    }
    purse -= priceOf(skin);
    store().skinsDesbloquejades[selected().who].at(skin) = true;
    // Payment and ownership are both in the store by now, so they are saved together.
    store().SaveDades();
    myAudioManager->FerSonarAudio(sound::monedes);
    // This call turns the toggles off and the next one restores them from the store, so the two
    // keep this order.
    ActualitzarBotonsSkinsPelPersonatgeTriat();
    ActualitzarImatgeTogglesDeLesSkins();
    ActualitzarMonedes();
    proximConsellString = "skinDesbloqueada";
    ActualitzarConsell(proximConsellString);
    // Runs after the payment, since fewer coins can also put out the badges of other skins.
    ComprovarSiPotsComprarSkins();
}

void MenuIniciManager::ApretarBotoToggleSkinActivada(int numeroSkin) {
    Toggle& toggle = *skinShop.slots.at(numeroSkin).toggle;
    const auto& slots = skinShop.slots;
    // Counted after the press has changed the toggle, so zero means that the last one was just
    // switched off.
    const auto active =
        std::count_if(slots.begin(), slots.end(), [](const SkinSlot& slot) { return slot.toggle->isOn(); });
    // A race needs at least one skin to choose from.
    if (active == 0) toggle.setOn(true);
    world().log(fmt::format("numerodeTgglesActius{}", active));
    if (selected().who == Character::company) return;
    // A skin that is not owned cannot be switched on for the races, so its toggle goes back off
    // before its state is stored.
    if (!owns(numeroSkin)) toggle.setOn(false);
    store().skinsActivades[selected().who].at(numeroSkin) = toggle.isOn();
}

void MenuIniciManager::ActualitzarImatgeTogglesDeLesSkins() {
    // Three skins still set five toggles, and seven would set seven.
    for (int skin = 0; skin < std::max(selected().skins, togglesInUse); ++skin) {
        skinShop.slots[skin].toggle->setOn(store().skinsActivades[selected().who].at(skin));
    }
}

// One pass lights three kinds of badge: on each character with something to buy, on the selected
// character's skins, and on the main menu if anybody has one. The badges do not follow the store
// by themselves, so call this after coins or owned skins change.
void MenuIniciManager::ComprovarSiPotsComprarSkins() {
    bool anybody = false;
    for (const RosterEntry& entry : roster) {
        bool any = false;
        for (int skin = 0; skin < static_cast<int>(slotCount); ++skin) any = any || canBuy(store(), entry.who, skin);
        characters[entry.who].avisRodonaVermella->setActive(any);
        anybody = anybody || any;
    }
    for (int skin = 0; skin < mostSkins; ++skin) {
        skinShop.slots[skin].avisRodonaVermella_fletxa->setActive(canBuy(store(), selected().who, skin));
    }
    skinShop.avisRodonaVermella_IntroEsquerra->setActive(anybody);
}

}  // namespace trunvale
