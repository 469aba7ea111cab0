// The eighteen faces, in the order in which the player meets them.
#include "scenes/menu/MenuBuilder.h"
#include "skins/Stills.h"

namespace trunvale {
namespace {

constexpr int columns = 6;
constexpr Colour cardColours[] = {Colour::hex(0x7FD6F7), Colour::hex(0xFFD54F), Colour::hex(0x8FE07A),
                                  Colour::hex(0xFF9CC6), Colour::hex(0xFFAB5E)};

Object& addHint(const MenuBuilder& builder, Object& card, const std::string& key) {
    Object& hint = hidden(addBox(card, "avisRodonaVermella_" + key));
    Object& note = addPicture(hint, "ui/kit/bubble_caption", {{0, 34}, {284, 88}, anchor::bottom});
    builder.say(addLabel(tilted(note, 2), "youCanUnlockText", print(28), filling({12, 10}, {0, 2})), "sheet.canUnlock");
    animate(addPicture(hint, "ui/kit/red_dot", {{-20, -18}, Vec2{64}, anchor::topRight}), "throb");
    return hint;
}

void addCard(const MenuBuilder& builder, Object& screen, const RosterEntry& entry, int place) {
    const std::string key(entry.key());
    const Picture* face = &portraitOf(screen.world(), puppetOf(entry.who));
    const Spot spot{cellOf(place, columns, 3, {300, 290}, {0, -84}), {284, 280}};
    Button& button = addPictureButton(screen, key + "Button", "menu/fittings/card", spot);
    Object& card = builder.bind(button, "ObrirFitxaCharacter", &MenuIniciManager::ObrirFitxaCharacter, key);
    const int diagonal = place % columns + place / columns;
    animate(card, "pop", 0.025F * static_cast<float>(diagonal));
    card.get<Image>().colour = cardColours[(place + place / columns) % std::size(cardColours)];
    addImage(card, "burst", "menu/fittings/burst", filling({10, 22}, {0, 12}), Image::Fit::Stretch);
    const Spot faceSpot{{0, 10}, {240, 214}};
    animate(addImage(card, "face", face, faceSpot).object(), "bob", 0.7F * static_cast<float>(place));

    CharacterDisplay& display = builder.menu.characters[entry.who];
    display.avisRodonaVermella = addHint(builder, card, key);
    display.candau = addPicture(card, "menu/fittings/card", filling(), Colour::hex(0x6B5486));
    Image& shape = addImage(*display.candau, "shape", face, faceSpot);
    shape.silhouette = true;
    shape.colour = Colour::hex(0x4B3560);
    addPicture(*display.candau, "ui/kit/icon_padlock", {{0, 0}, Vec2{112}});
}

}  // namespace

void addGallery(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuChooseCharacter", Colour::hex(0x9461E0));
    builder.menu.screens.menuChooseCharacter = screen;

    auto met = roster;
    std::stable_sort(met.begin(), met.end(),
                     [](const auto& a, const auto& b) { return a.fromChapter < b.fromChapter; });
    int place = 0;
    for (const RosterEntry& entry : met) addCard(builder, screen, entry, place++);

    builder.addTitle(screen, "charactersTitol_text", "main.characters");
    builder.addBackButton(screen);
    builder.addCoinTabButton(screen);
}

}  // namespace trunvale
