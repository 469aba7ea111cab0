// The eighteen faces, in the order in which the player meets them.
#include "scenes/menu/MenuBuilder.h"
#include "skins/Stills.h"

namespace trunvale {
namespace {

constexpr int columns = 6;
constexpr Colour cardColours[] = {Colour::hex(0x7FD6F7), Colour::hex(0xFFD54F), Colour::hex(0x8FE07A),
                                  Colour::hex(0xFF9CC6), Colour::hex(0xFFAB5E)};

Image& addBust(Object& card, const Picture& bust) {
    Object& window = addBox(card, "window", filling({8, 21}, {0, 13}));
    window.layout.clips = true;
    return addImage(window, "bust", &bust, filling());
}

Object& addHint(const MenuBuilder& builder, Object& card, const std::string& key) {
    Object& hint = hidden(addBox(card, "avisRodonaVermella_" + key));
    Object& note =
        addPicture(hint, "ui/kit/bubble_caption", {{0, 30}, {14, 88}, anchor::bottomLeft, anchor::bottomRight});
    builder.say(addLabel(tilted(note, 2), "youCanUnlockText", print(32), filling({18, 10}, {0, 2})), "sheet.canUnlock");
    animate(addPicture(hint, "ui/kit/red_dot", {{-20, -18}, Vec2{64}, anchor::topRight}), "throb");
    return hint;
}

void addCard(const MenuBuilder& builder, Object& grid, const RosterEntry& entry, int place) {
    const std::string key(entry.key());
    const Picture& bust = bustOf(grid.world(), {.puppet = puppetOf(entry.who)});
    const Spot spot = columnOf(place % columns, columns, 16, cellOf(place, columns, 3, {0, 290}, {0, -84}).y, 280);
    Button& button = addPictureButton(grid, key + "Button", "menu/fittings/card", spot);
    Object& card = builder.bind(button, "ObrirFitxaCharacter", &MenuIniciManager::ObrirFitxaCharacter, key);
    popInTurn(card, place);
    card.get<Image>().colour = cardColours[(place + place / columns) % std::size(cardColours)];
    addBurst(card);
    animate(addBust(card, bust).object(), "bob", 0.7F * static_cast<float>(place));

    CharacterDisplay& display = builder.menu.characters[entry.who];
    display.avisRodonaVermella = addHint(builder, card, key);
    display.candau = addLockedCard(card);
    darkened(addBust(*display.candau, bust));
    addPicture(*display.candau, "ui/kit/icon_padlock", {{-52, 72}, Vec2{92}, anchor::bottomRight});
}

}  // namespace

void addGallery(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuChooseCharacter", Colour::hex(0x9461E0));
    builder.menu.screens.menuChooseCharacter = screen;

    auto met = roster;
    std::stable_sort(met.begin(), met.end(),
                     [](const auto& a, const auto& b) { return a.fromChapter < b.fromChapter; });
    Object& grid = addBox(screen, "grid", {{0, 0}, {700, 0}, {0.21F, 0.5F}, {0.79F, 0.5F}});
    int place = 0;
    for (const RosterEntry& entry : met) addCard(builder, grid, entry, place++);

    builder.addTitle(screen, "charactersTitol_text", "main.characters");
    builder.addBackButton(screen);
    builder.addCoinTabButton(screen);
}

}  // namespace trunvale
