/*
 * Stages the comic shown before a race and gathers its movable parts into a PreRunComic. The page
 * is built from its file, and then its labels and picture slots are looked up by name, so the
 * names here must match those in the file. Blank prints go in behind the panels, and the
 * animation's events are tied to the controller and the sounds on the page. The pictures of the
 * rivals are collected by name for whoever fills the slots later.
 */
#include "menu/ComicPrePartidaController.h"
#include "menu/MenuIniciSons.h"
#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "run/Products.h"
#include "scenes/comics/Comics.h"
#include "scenes/comics/Page.h"
#include "scenes/kit/Widgets.h"
#include "skins/Stills.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

struct Rival {
    const char* name;
    const char* puppet;
};
constexpr Rival speakers[] = {
    {"Evil", "evil"}, {"Frightened", "frightened"}, {"Kid", "kid"},     {"Sports", "sports"},
    {"Teen", "teen"}, {"Thief", "thief"},           {"Angry", "angry"}, {"Country", "country"},
    {"Mum", "mum"},   {"Office", "office"}};
constexpr Rival bargers[] = {{"Evil", "evil"}, {"Office", "office"}, {"Teen", "teen"}};

/// Shows what everybody has come for.
class ChapterProduct : public Component {
public:
    // Read again whenever the object is enabled, so the product follows the chapter chosen by
    // then.
    void onEnable() override {
        const int chapter = world().find<DadesGuardadesManager>().capitolTriat;
        object().get<Sprite>().picture = &world().assets().picture(productPicture(chapter));
    }
};

/// The panels come in one by one, each over a faint print of itself.
void addBlanks(Object& page) {
    // Panels are numbered without gaps, and the first missing number ends the loop.
    for (int i = 0; const Object* panel = page.tryDescendant("panel" + std::to_string(i)); ++i) {
        const Layout& layout = panel->layout;
        // Takes over the panel's anchors as well as its size, so that the print grows with the
        // page as the panel does.
        const Spot spot{Vec2{panel->localPosition()}, layout.size, layout.anchorMin, layout.anchorMax};
        Image& blank = addImage(page, "blank", "menu/backdrop/tile_plain", spot, Image::Fit::Tile);
        blank.colour = palette::lilac;
        blank.object().moveToBack();
    }
    // Moved after the blanks, or it would lie over them.
    page.child("paper").moveToBack();
}

void addPictures(PreRunComic& comic, Object& page) {
    World& world = page.world();
    for (const Rival& rival : speakers) {
        comic.comicCara_sprite[rival.name] = &bustOf(world, {.puppet = rival.puppet, .clip = "talk", .seconds = 0.3F});
    }
    for (const Rival& rival : bargers) {
        comic.comicCop_sprite[rival.name] = &pictureOf(world, {.puppet = rival.puppet, .clip = "run"});
    }
    const auto slot = [&](const std::string& name, const Picture* picture) -> Image& {
        auto& image = page.descendant(name).child("picture").get<Image>();
        image.picture = picture;
        image.fit = Image::Fit::Contain;
        return image;
    };
    for (int i = 0; i < PreRunComic::speakers; ++i) {
        const std::string number = std::to_string(i + 1);
        // The maps must be filled by now. "Evil" is in both tables, so it can stand in each slot
        // from the start.
        comic.comicPrePartida_cara[i] = slot("comicPrePartida_cara" + number, comic.comicCara_sprite["Evil"]);
        comic.comicCop[i] = slot("comicCop" + number, comic.comicCop_sprite["Evil"]);
    }
    for (const char* panel : {"panel0", "panel2"}) page.child(panel).descendant("product").add<ChapterProduct>();
    for (const char* name : {"craving", "prize"}) page.descendant(name).child("picture").add<ChapterProduct>();
}

}  // namespace

PreRunComic addPreRunComic(Object& canvas) {
    Object& page = addColour(canvas, "comicPrePartida", palette::plum).object();
    // Switched off before it is filled, so that it does not show until someone switches it on.
    page.setActive(false);
    buildPage(page, canvas.world().assets().parse("comics/preRun.toml"));

    PreRunComic comic{.comicPrePartida = page};
    // The bubbles' labels carry the names given by "label" in the page's file.
    const auto label = [&](const std::string& name) -> Label& { return page.descendant(name).get<Label>(); };
    comic.textComic_exterior = label("textComic_exterior");
    comic.textComic_esperar = label("textComic_esperar");
    comic.textComic_obert = label("textComic_obert");
    for (int i = 0; i < PreRunComic::speakers; ++i) {
        comic.textEnemicBafarada[i] = label("textEnemicBafarada" + std::to_string(i + 1));
    }
    // Needs the finished panels, whose places it copies.
    addBlanks(page);
    addPictures(comic, page);

    auto& controller = page.add<ComicPrePartidaController>();
    controller.textExterior = comic.textComic_exterior;
    controller.textEsperant = comic.textComic_esperar;
    addAnimator(page, "comics/preRun")
        .on("ComencarEscriureText", controller, &ComicPrePartidaController::ComencarEscriureText)
        .on("FinalDeLAnimacio", controller, &ComicPrePartidaController::FinalDeLAnimacio)
        .on("TriarAudio", page.add<MenuIniciSons>(), &MenuIniciSons::TriarAudio);
    return comic;
}

}  // namespace trunvale
