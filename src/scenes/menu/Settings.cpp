// The settings, and the two tabs that open from them.
#include "scenes/kit/Sound.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

using Menu = MenuIniciManager;

// The flag names both the button's object and the end of its picture's path. The own name is shown
// as it stands and not looked up in the menu's texts, so it reads the same in whichever language
// is chosen.
struct Language {
    const char* flag;
    const char* ownName;
};

// The place in this list is the number that SeleccionarIdioma receives, from 0 for English to 3
// for French. A new order here changes what the buttons choose.
constexpr Language languages[] = {
    {"english", "English"}, {"spanish", "Español"}, {"catalan", "Català"}, {"french", "Français"}};

// The heading is a key of the menu's texts, while the names are shown as written. A line break in
// the names makes addCredits give them a taller box.
struct Credit {
    const char* heading;
    const char* names;
};

constexpr Credit credits[] = {
    {"credits.fonts", "League Spartan · Comic Neue"},
    {"credits.libraries", "SDL · OpenAL Soft · GLM · stb · toml++ · fmt\nEmscripten · FreeType · librsvg · cairo"},
    {"credits.sound", "FluidR3 GM · FluidSynth · abcMIDI"},
};

}  // namespace

void addSettings(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuSettings", Colour::hex(0x3FCFC0));
    builder.menu.screens.menuSettings = screen;

    addShine(screen, "shine", {-620, -100}, 1000, palette::cream.withAlpha(0.5F));
    addOnion(animate(addBox(screen, "guide", {{-620, -400}}), "land"), {0, 0}, 0.85F, "seguretat");

    Object& receipt = animate(addPicture(screen, "ui/kit/receipt", {{300, -80}, {1120, 830}}), "unroll");
    addVolumeSliders(receipt, builder.audio, {{0, 220}, {960, 270}});
    addDashes(receipt, 56, 980);
    // The key serves twice, as the name of the button's object and as the key of its text. The
    // return type is spelled out so that bind gets the button itself and not a copy.
    const auto add = [&](std::string labelName, std::string_view key, std::string_view colour, std::string_view icon,
                         const Spot& spot) -> Button& {
        const TextButton made = addTextButton(receipt, std::string(key), std::move(labelName), colour, spot, icon);
        builder.say(made.label, key);
        return made.button;
    };
    builder.bind(add("language_text", "settings.language", "blue", "globe", {{-250, -60}, {480, 146}}),
                 "ObrirPestanyaIdiomes", &Menu::ObrirPestanyaIdiomes);
    builder.bind(add("credits_text", "settings.credits", "grape", "credits", {{250, -60}, {480, 146}}),
                 "ObrirPestanyaCredit", &Menu::ObrirPestanyaCredit);
    builder.bind(add("resetProgressText", "settings.reset", "red", "reset", {{0, -222}, {800, 130}}),
                 "ApretarBotoResetProgress", &Menu::ApretarBotoResetProgress);
    addPicture(receipt, "ui/kit/barcode", {{0, -332}, {260, 42}});

    builder.addTitle(screen, "settings_text", "settings.title");
    builder.addBackButton(screen);
}

void addLanguagesTab(const MenuBuilder& builder) {
    Object& popup = builder.addPopup("pestanyaIdiomes");
    builder.menu.tabs.pestanyaIdiomes = popup;
    Object& tab = builder.addTab(popup, {1440, 560}, "chooseLanguageText", "settings.selectLanguage");
    int index = 0;
    for (const Language& language : languages) {
        // Four cells 326 apart put the centres at -489, -163, 163 and 489. At 290 wide, the
        // buttons have 36 between them.
        auto& button = addBox(tab, language.flag, {cellOf(index, 4, 1, {326, 0}, {0, -20}), {290, 340}}).add<Button>();
        Object& choice = builder.bind(button, "SeleccionarIdioma", &Menu::SeleccionarIdioma, index);
        // The index goes up only here, after the cell and the binding have used it. The pops start
        // 0, 0.04, 0.08 and 0.12 late.
        animate(choice, "pop", 0.04F * static_cast<float>(index++));
        addPicture(choice, std::string("ui/kit/language_") + language.flag, {{0, 44}, {270, 240}});
        addLabel(choice, "name", print(56), {{0, -122}, {290, 70}}, language.ownName);
    }
}

void addCredits(const MenuBuilder& builder) {
    Object& popup = builder.addPopup("pestanyaCredit");
    builder.menu.tabs.pestanyaCredit = popup;
    Object& tab = builder.addTab(popup, {1240, 900}, "creditsTitle_text", "settings.credits");
    addPuppet(tab, "logo", "logo", {{0, 262}}, 0.5F).ignoreOtherEvents();
    float top = 140;
    for (const Credit& credit : credits) {
        // One line takes 50 and a text with a break takes 96, which is room for two lines.
        const float height = std::string_view(credit.names).find('\n') == std::string_view::npos ? 50 : 96;
        builder.say(addLabel(tab, "heading", print(36, palette::cherry), {{0, top - 22}, {1000, 44}}), credit.heading);
        addLabel(tab, "names", speech(40), {{0, top - 44 - height / 2}, {1100, height}}, credit.names);
        // Moves on past the heading's 44, the names and a space of 24. The tops run 140, 22 and
        // -142 and end at -260, just above the dashes at -274, so a further credit needs the
        // layout below to move.
        top -= height + 68;
    }
    addDashes(tab, -274, 1060);
    builder.say(addLabel(tab, "thanks", print(42), {{0, -318}, {1000, 56}}), "credits.thanks");
    addPicture(tab, "ui/kit/barcode", {{0, -372}, {260, 42}});
}

}  // namespace trunvale
