// Two shelves of levels, each with its records.
#include "menu/MenuTriarNivellController.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

using Levels = MenuTriarNivellController;

// Shared by the level cards and the piles of stock, because both get their spot from placeOf.
constexpr float cardHeight = 380;

// Row 0 lies at 150 and row 1 at -276. The shelves are hung from the same heights, so cards and
// boards move together.
float heightOfRow(int row) {
    return 150 - 426 * static_cast<float>(row);
}

/// The places are numbered as the levels are.
Spot placeOf(int level) {
    // Levels count from 1, hence the subtraction: with five in a row, level 5 is the last of row 0
    // and level 6 the first of row 1.
    const int row = (level - 1) / Levels::levelsInARow;
    return columnOf((level - 1) % Levels::levelsInARow, Levels::levelsInARow, 18, heightOfRow(row), cardHeight);
}

void addRecords(LevelButton& made, const std::string& number) {
    // Anchored to both sides of the card, so the width is a difference: the well is 36 narrower
    // than the card, whatever the card's width.
    const Spot spot{{0, -48}, {-36, 188}, anchor::left, anchor::right};
    Object& records = addPicture(*made.botoNivell, "menu/fittings/well", spot, Colour::hex(0x24091F));
    // Stretches in the same way, leaving room on the left for the icon. The level number in the
    // name tells the labels of different cards apart.
    const auto addLine = [&](const std::string& name, const TextStyle& style, float y) -> Label& {
        return addLabel(records, name + "_nivell_" + number, style, {{29, y}, {-78, 50}, anchor::left, anchor::right});
    };
    addPicture(records, "ui/kit/icon_cup", {{36, 40}, Vec2{54}, anchor::left});
    made.textBestPosition = addLine("textBestPosition", print(32, palette::lilac), 68);
    made.textMillorPosicio = addLine("textMillorPosicio", print(44, palette::white), 26);
    addPicture(records, "ui/kit/icon_clock", {{36, -46}, Vec2{54}, anchor::left});
    made.textBestTime = addLine("textBestTime", print(32, palette::lilac), -22);
    made.textMillorTemps = addLine("textMillorTemps", print(44, palette::white), -64);
}

LevelButton addLevel(const MenuBuilder& builder, Object& rack, Levels& controller, int level) {
    const std::string number = std::to_string(level);
    auto& button = addPictureButton(rack, "botoNivell_" + number, "menu/fittings/card", placeOf(level));
    Object& card = builder.bind(button, "ApretarBotoNivell", &MenuIniciManager::ApretarBotoNivell, level);
    animate(card, "pop", 0.02F * static_cast<float>(level));
    addBurst(card);
    addPicture(card, "ui/kit/glow", {{0, 100}, {340, 200}});
    addPicture(card, "menu/fittings/gleam", {{40, -40}, Vec2{40}, anchor::topLeft});
    // Has no picture yet; the image goes into controller.products, together with those of the
    // stock and of the tag.
    Image& product = addImage(card, "product", nullptr, {{78, 112}, Vec2{128}});
    animate(product.object(), "bob", 0.45F * static_cast<float>(level));
    controller.products.emplace_back(product);
    addLabel(card, "number", heading(124, palette::yellow), {{-58, 110}, {190, 140}}, number);

    // addRecords hangs its labels on botoNivell, so the card has to be in place before that call.
    // The remaining members are filled in after it.
    LevelButton made{.botoNivell = card, .imatge_nivell = card.get<Image>()};
    addRecords(made, number);
    made.candau_nivell = addLockedCard(card);
    // The locked card shows the number itself, in a duller colour than the open one.
    addLabel(*made.candau_nivell, "number", heading(124, Colour::hex(0xB9A3F0)), {{0, 100}, {240, 140}}, number);
    addPicture(*made.candau_nivell, "ui/kit/icon_padlock", {{0, -50}, Vec2{140}});
    return made;
}

/// Stands behind the lower row of buttons, so that a short chapter leaves no empty shelf.
void addStock(Object& rack, Levels& controller) {
    // Begins with the first level of the lower row and uses the same spots as its cards, so each
    // pile is hidden exactly where a card is shown.
    for (int level = Levels::levelsInARow + 1; level <= Levels::levelsShown; ++level) {
        Object& pile = animate(addBox(rack, "stock", placeOf(level)), "fadeIn", 0.4F);
        for (const Vec2 at : {Vec2{-66, -84}, Vec2{66, -90}}) {
            controller.products.emplace_back(addImage(pile, "product", nullptr, {at, Vec2{208}}));
        }
    }
}

}  // namespace

void addLevelScreen(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuTriarNivell", Colour::hex(0x5AB8F5));
    builder.menu.screens.menuTriarNivell = screen;
    auto& controller = screen.add<Levels>();

    // Spans the middle 80% of the screen's width plus 260, so the columns spread out on a wider
    // screen while the rows keep their heights.
    Object& rack = addBox(screen, "rack", {{0, 0}, {260, 0}, {0.1F, 0.5F}, {0.9F, 0.5F}});
    // Two shelves are fixed here; if levelsShown came to need a third row, its cards would hang
    // without a board.
    for (int row = 0; row < 2; ++row) {
        addPicture(rack, "menu/backdrop/shelf", columnOf(0, 1, -100, heightOfRow(row) - 200, 84));
    }
    // Comes before the cards, so that they are later children of the rack and cover the piles.
    addStock(rack, controller);
    // Indexed by the level's number, from 1.
    for (int level = 1; level <= Levels::levelsShown; ++level)
        controller.levels[level] = addLevel(builder, rack, controller, level);

    Object& tag = addPicture(screen, "ui/kit/price_tag_white", {{-324, -96}, {440, 112}, anchor::topRight});
    animate(tilted(tag, 3), "drop", 0.1F);
    builder.menu.triarCapitolPetitText = addLabel(tag, "triarCapitolPetitText", print(46), filling({84, 20}, {-18, 4}));
    Image& product = addImage(tag, "product", nullptr, {{-14, 4}, Vec2{150}, anchor::right});
    animate(product.object(), "bob");
    controller.products.emplace_back(product);

    builder.addTitle(screen, "levelTitol_text", "levels.selectLevel", 700);
    builder.addBackButton(screen);
}

}  // namespace trunvale
