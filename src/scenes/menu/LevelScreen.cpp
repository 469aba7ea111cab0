// Two shelves of levels, each with its records.
#include "menu/MenuTriarNivellController.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

using Levels = MenuTriarNivellController;

constexpr Vec2 pitch{358, 424};
constexpr Vec2 gridCentre{0, -62};

LevelButton addLevel(const MenuBuilder& builder, Object& screen, int level) {
    const std::string number = std::to_string(level);
    const Spot spot{cellOf(level - 1, Levels::levelsInARow, 2, pitch, gridCentre), {340, 372}};
    auto& button = addPictureButton(screen, "botoNivell_" + number, "menu/fittings/card", spot);
    Object& card = builder.bind(button, "ApretarBotoNivell", &MenuIniciManager::ApretarBotoNivell, level);
    animate(card, "pop", 0.02F * static_cast<float>(level));
    addImage(card, "burst", "menu/fittings/burst", filling({10, 22}, {0, 12}), Image::Fit::Stretch);
    addPicture(card, "ui/kit/glow", {{0, 90}, {300, 200}}, palette::white.withAlpha(0.6F));
    addPicture(card, "menu/fittings/gleam", {{40, -40}, Vec2{40}, anchor::topLeft});
    addLabel(card, "number", heading(124), {{0, 104}, {240, 140}}, number);

    LevelButton made{.botoNivell = card, .imatge_nivell = card.get<Image>()};
    Object& records = addPicture(card, "menu/fittings/well", {{0, -52}, {304, 176}}, Colour::hex(0x341538));
    const auto addLine = [&](const std::string& name, const TextStyle& style, float y) -> Label& {
        return addLabel(records, name + "_nivell_" + number, style, {{26, y}, {236, 44}});
    };
    addPicture(records, "ui/kit/icon_cup", {{-118, 40}, Vec2{54}});
    made.textBestPosition = addLine("textBestPosition", print(28, palette::lilac), 62);
    made.textMillorPosicio = addLine("textMillorPosicio", print(40, palette::white), 25);
    addPicture(records, "ui/kit/icon_clock", {{-118, -42}, Vec2{54}});
    made.textBestTime = addLine("textBestTime", print(28, palette::lilac), -22);
    made.textMillorTemps = addLine("textMillorTemps", print(40, palette::white), -59);

    made.candau_nivell = addPicture(card, "menu/fittings/card", filling(), Colour::hex(0x6B5486));
    addLabel(*made.candau_nivell, "number", heading(124, Colour::hex(0xA995C4)), {{0, 104}, {240, 140}}, number);
    addPicture(*made.candau_nivell, "ui/kit/icon_padlock", {{0, -46}, Vec2{140}});
    return made;
}

/// Stands behind the lower row of buttons, so that a short chapter leaves no empty shelf.
void addStock(Object& screen, Levels& controller) {
    for (int cell = Levels::levelsInARow; cell < Levels::levelsShown; ++cell) {
        Object& pile =
            addBox(screen, "stock", {cellOf(cell, Levels::levelsInARow, 2, pitch, gridCentre - Vec2{0, 180})});
        animate(pile, "pop", 0.3F);
        for (const Vec2 at : {Vec2{-66, 100}, Vec2{66, 94}}) {
            controller.products.emplace_back(addImage(pile, "product", nullptr, {at, Vec2{208}}));
        }
    }
}

}  // namespace

void addLevelScreen(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuTriarNivell", Colour::hex(0x5AB8F5));
    builder.menu.screens.menuTriarNivell = screen;
    auto& controller = screen.add<Levels>();

    for (int row = 0; row < 2; ++row) {
        addPicture(screen, "menu/backdrop/shelf", {cellOf(row, 1, 2, pitch, gridCentre - Vec2{0, 196}), {1890, 84}});
    }
    addStock(screen, controller);
    for (int level = 1; level <= Levels::levelsShown; ++level)
        controller.levels[level] = addLevel(builder, screen, level);

    Object& tag = addPicture(screen, "ui/kit/price_tag_white", {{-300, -96}, {440, 112}, anchor::topRight});
    animate(tilted(tag, 3), "drop", 0.1F);
    builder.menu.triarCapitolPetitText = addLabel(tag, "triarCapitolPetitText", print(46), filling({84, 20}, {-18, 4}));
    Image& product = addImage(tag, "product", nullptr, {{-14, 4}, Vec2{150}, anchor::right});
    animate(product.object(), "bob");
    controller.products.emplace_back(product);

    builder.addTitle(screen, "levelTitol_text", "levels.selectLevel", 700);
    builder.addBackButton(screen);
}

}  // namespace trunvale
