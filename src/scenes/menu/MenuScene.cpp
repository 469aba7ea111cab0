/*
 * Puts the whole menu scene together and names what is to be loaded before it shows.
 * buildMenuScene makes the audio, the manager and the canvas first, because the builder that it
 * hands to each add function refers to all three. Those functions put their objects on the canvas
 * and store in the manager the ones it works with. menuSceneNeeds lists paths to load, and
 * menuSceneAhead cuts further preparation into separate pieces of work.
 */
#include "scenes/menu/MenuScene.h"

#include "menu/PreRunComic.h"
#include "platform/files/Assets.h"
#include "scenes/comics/Comics.h"
#include "scenes/kit/Sound.h"
#include "scenes/menu/MenuBuilder.h"
#include "store/Texts.h"

namespace trunvale {
namespace {

constexpr Colour night = Colour::hex(0x12060F);

/// Switch this on to move through the game without racing.
void addTestButtons(const MenuBuilder& builder) {
    Object& panel = hidden(addBox(builder.canvas, "testButtons"));
    int count = 0;
    // Each call takes the next cell of a 3 by 3 grid, so the order of the calls below is the
    // layout: a minus button, its counter and a plus button make a row, and the coins start the
    // third.
    const auto next = [&] { return Spot{cellOf(count++, 3, 3, {300, 120}, {460, -260}), {290, 110}, anchor::topLeft}; };
    const auto addButton = [&](std::string_view text, std::string action, void (MenuIniciManager::*operation)()) {
        // The action also names the button's object, so it is copied here and moved only in the
        // bind below.
        const TextButton made = addTextButton(panel, action, "text", "grey", next());
        made.label.setText(text);
        builder.bind(made.button, std::move(action), operation);
    };
    using Menu = MenuIniciManager;
    ProgressCounters& counters = builder.menu.counters;
    addButton("Chapter -", "ApretarBotoDisminuirCapitolsDesbloquejats",
              &Menu::ApretarBotoDisminuirCapitolsDesbloquejats);
    counters.textCapitolsDesbloquejatsProva = addLabel(panel, "textCapitolsDesbloquejatsProva", heading(60), next());
    addButton("Chapter +", "ApretarBotoAugmentarCapitolsDesbloquejats",
              &Menu::ApretarBotoAugmentarCapitolsDesbloquejats);
    addButton("Level -", "ApretarBotoDisminuirNivellsDesbloquejats", &Menu::ApretarBotoDisminuirNivellsDesbloquejats);
    counters.textNivellsDesbloquejatsProva = addLabel(panel, "textNivellsDesbloquejatsProva", heading(60), next());
    addButton("Level +", "ApretarBotoAugmentarNivellsDesbloquejats", &Menu::ApretarBotoAugmentarNivellsDesbloquejats);
    addButton("Coins +", "ApretarBotoAugmentarMonedes", &Menu::ApretarBotoAugmentarMonedes);
}

void addWayIntoTheRace(const MenuBuilder& builder) {
    // Refers to the manager's own preRun and not to a copy, so what is assigned to it below
    // reaches the manager.
    PreRunComic& comic = builder.menu.preRun = addPreRunComic(builder.canvas);
    comic.comicPrePartida->add<Control>();
    Object& enter = addBox(*comic.comicPrePartida, "botoEntrarPartida", {{-120, 115}, Vec2{190}, anchor::bottomRight});
    // The box pops and the button inside it pulses: two motions on two objects, so that neither
    // has to share an animator. The manager gets the box, and showing that shows both.
    comic.botoEntrarPartida = hidden(animate(enter, "pop"));
    Button& button = addRoundButton(enter, "button", "green", "play", {{0, 0}, Vec2{190}});
    animate(builder.bind(button, "ApretarBotoSkipPrePartida", &MenuIniciManager::ApretarBotoSkipPrePartida), "pulse");
    comic.textPercentatgeCursa =
        addProgressTag(*comic.comicPrePartida, "textPercentatgeCursa", {-175, 95}, anchor::bottomRight);
    // The text's parent is the tag, so the tag is tilted and hidden together with its text.
    hidden(animate(tilted(*comic.textPercentatgeCursa->object().parent(), 3), "pop"));
}

}  // namespace

std::vector<std::string> menuSceneNeeds(World& /*world*/) {
    // The pictures in the order in which they are shown, so that those of what shows first are made ready first, and
    // the guide's font last, which comes last.
    return {"art/menu",        "art/ui/kit",      "art/cast/protagonista", "art/cast/evil",  "art/cast/office",
            "art/cast/teen",   "art/ui/products", "art/guide/onion",       "animation/menu", "animation/cast",
            "animation/guide", "animation/ui",    "animation/comics",      "fonts/speech"};
}

std::vector<Scene::Work> menuSceneAhead(World& /*world*/) {
    constexpr std::size_t charactersAtOnce = 3;
    std::vector<Scene::Work> works;
    for (std::size_t first = 0; first < roster.size(); first += charactersAtOnce) {
        // Takes the start by value, because the work runs after the loop has moved on. With seven
        // entries the works would cover 0 to 2, 3 to 5 and 6 alone; the std::min keeps the last
        // one inside the roster.
        works.emplace_back([first](World& world) {
            for (std::size_t i = first; i < std::min(first + charactersAtOnce, roster.size()); ++i) {
                takeStillsOf(world, roster[i]);
            }
        });
    }
    // The comic before a race reads this as a level is chosen.
    works.emplace_back([](World& world) { openingComics(world.assets()); });
    // The menus' texts, which they would read as they are first shown.
    for (const char* texts : {"menu", "characters", "skins", "comics", "advice", "saves", "opening"}) {
        works.emplace_back([texts](World& world) { world.assets().get<TextFile>(texts); });
    }
    return works;
}

void buildMenuScene(Object& scene) {
    AudioManager& audio = addAudio(scene);
    auto& menu = scene.addChild("MenuIniciManager").add<MenuIniciManager>();
    const MenuBuilder builder{addCanvas(scene), menu, audio};

    // Later objects lie over earlier ones, so the order of these calls decides what covers what.
    // The popups have to follow the screens they open over.
    addMainMenu(builder);
    addChapterScreen(builder);
    addLevelScreen(builder);
    addGallery(builder);
    addCharacterSheet(builder);
    addShop(builder);
    addStageScreen(builder);
    addSettings(builder);
    addTestButtons(builder);

    addCoinTab(builder);
    addPrizeTab(builder);
    addCredits(builder);
    addGuidePopup(builder);
    addLanguagesTab(builder);
    addStoryViewer(builder);
    addPresentations(builder);
    addWayIntoTheRace(builder);

    // Added last, so that this dark sheet lies over the screens, the popups and the comic before
    // the race.
    menu.mainMenu.negreGeneral = addAnimator(addColour(builder.canvas, "negreGeneral", night).object(), "menu/fade");
}

}  // namespace trunvale
