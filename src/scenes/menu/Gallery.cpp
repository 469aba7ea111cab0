// The eighteen faces, in the order in which the player meets them.
#include "platform/ui/Canvas.h"
#include "scenes/menu/MenuBuilder.h"
#include "skins/Stills.h"

namespace trunvale {
namespace {

constexpr int columns = 6, rows = 3;
/// Between the cards, and around the window of each.
constexpr Vec2 gap{16, 10};
constexpr Vec2 windowMargin{8, 21};
/// A card's height on a screen of 16:9. A taller screen has taller cards, which show more of each figure below the
/// same head.
constexpr float cardHeight = 280;
constexpr Colour cardColours[] = {Colour::hex(0x7FD6F7), Colour::hex(0xFFD54F), Colour::hex(0x8FE07A),
                                  Colour::hex(0xFF9CC6), Colour::hex(0xFFAB5E)};

Image& addBust(Object& card, const Picture& bust) {
    Object& window = addBox(card, "window", filling(windowMargin, {0, 13}));
    window.layout.clips = true;
    const float height = cardHeight - 2 * windowMargin.y;
    return addImage(window, "bust", &bust, {{0, -height / 2}, {0, height}, anchor::topLeft, anchor::topRight});
}

/// The cards share the grid's width and height.
Spot cardAt(int place) {
    const auto share = [](int index, int count) { return static_cast<float>(index) / static_cast<float>(count); };
    const int column = place % columns, row = place / columns;
    return {{0, 0},
            -gap,
            {share(column, columns), 1 - share(row + 1, rows)},
            {share(column + 1, columns), 1 - share(row, rows)}};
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
    Button& button = addPictureButton(grid, key + "Button", "menu/fittings/card", cardAt(place));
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
    // From below the title to the foot of the screen, whatever its height.
    constexpr float height = rows * (cardHeight + gap.y);
    Object& grid = addBox(screen, "grid", {{0, -84}, {700, height - Canvas::designedSize.y}, {0.21F, 0}, {0.79F, 1}});
    int place = 0;
    for (const RosterEntry& entry : met) addCard(builder, grid, entry, place++);

    builder.addTitle(screen, "charactersTitol_text", "main.characters");
    builder.addBackButton(screen);
    builder.addCoinTabButton(screen);
}

}  // namespace trunvale
