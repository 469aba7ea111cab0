// One long shelf of products, five to a page.
#include "menu/Chapters.h"
#include "menu/MenuTriarCapitolController.h"
#include "run/Products.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

// Builds the chapter-selection screen as one strip of pages laid side by side, with a row of
// paging controls that stays in place. addChapterScreen creates the screen and its controller,
// fills one shelf per page through addChapter, and then adds the checkout and the paging bar. The
// controller receives the lock and the name label of each chapter, while the menu receives the
// strip and its number of pages. PageMarker reads the position of that same strip on each frame,
// so the gold marker follows wherever the strip is moved.
constexpr int chaptersOnAPage = 5;
// Rounds up, so that a partly filled last page still counts: 12 chapters would give (12 + 4) / 5 =
// 3 pages.
constexpr int pages = (chapterCount + chaptersOnAPage - 1) / chaptersOnAPage;
constexpr float dotPitch = 76;

/// Rolls along the row of dots as the strip slides.
class PageMarker : public Component {
public:
    void onFrame(float /*dt*/) override {
        // The strip moves left as the pages advance, hence the minus sign, and the page is
        // fractional during a slide.
        const float page = -strip->localPosition().x / Strip::pageWidth;
        // Centres the row on its parent: with three pages, page 0 lies at (0 - 1) * 76 = -76 and
        // page 2 at 76.
        object().setLocalPosition({(page - (pages - 1) * 0.5F) * dotPitch, 0, 0});
    }

    Ref<Object> strip;
};

/// The chapter's own hue, brighter than on its levels.
Colour cardColour(int chapter) {
    const ChapterColour colour = colourOf(chapter);
    // A saturation of 0.5 becomes 0.64, and even a grey chapter keeps 0.24.
    return Colour::hsv(colour.hue, 0.24F + colour.saturation * 0.8F, 1);
}

void addChapter(const MenuBuilder& builder, Object& page, MenuTriarCapitolController& controller, int chapter) {
    // Chapters count from 1 and places from 0, so chapter 7 takes place 1, the second on its page.
    const int place = (chapter - 1) % chaptersOnAPage;
    const std::string number = std::to_string(chapter);
    const std::string product = productPicture(chapter);
    auto& button = addBox(page, "chapter" + number, {cellOf(place, chaptersOnAPage, 1, {364, 0}, {0, 0}), {344, 560}})
                       .add<Button>();
    Object& whole = builder.bind(button, "ApretarBotoCapitol", &MenuIniciManager::ApretarBotoCapitol, chapter);
    animate(whole, "pop", 0.04F * static_cast<float>(place));

    Object& card = addPicture(whole, "menu/fittings/card", {{0, 70}, {336, 420}}, cardColour(chapter));
    addBurst(card);
    addPicture(card, "ui/kit/shadow", {{0, -138}, {240, 54}});
    animate(addPicture(card, product, {{0, 0}, Vec2{280}}), "bob", 0.45F * static_cast<float>(place));

    Object& lock = addLockedCard(card);
    darkened(addImage(lock, "shape", product, {{0, 14}, Vec2{270}}));
    addPicture(lock, "ui/kit/icon_padlock", {{-66, 88}, Vec2{112}, anchor::bottomRight});
    // Indexed by the chapter number itself, not by the place on the page.
    controller.imatgeLockedArray[chapter] = lock;

    Object& sticker = tilted(addPicture(card, "ui/kit/sticker_red", {{52, -30}, Vec2{140}, anchor::topLeft}), 8);
    addLabel(sticker, "number", heading(66), filling(Vec2{16}), number);

    Object& tag = addPicture(whole, "ui/kit/price_tag", {{0, -218}, {346, 124}});
    tilted(tag, place % 2 == 0 ? 2 : -2);
    controller.nomAliment[chapter] = addLabel(tag, "nomAliment_" + number, print(46), filling({38, 18}, {19, 4}));
}

/// Where the last page has run out of chapters.
void addCheckout(Object& page) {
    // The onion stands at this height, and the drawer, till and cup are offset from it, so the
    // group moves as one.
    constexpr float counter = -134;
    addOnion(page, {230, counter}, 0.68F, "admiracio");
    addPicture(page, "ui/hud/till_drawer", {{700, counter + 72}, {390, 150}});
    addPicture(page, "ui/hud/till", {{700, counter + 179}, {400, 394}});
    animate(addPicture(page, "ui/kit/icon_cup", {{700, counter + 291}, Vec2{104}}), "pulse");
}

void addPaging(const MenuBuilder& builder, Object& screen, Object& strip) {
    Object& bar = addBox(screen, "paging", {{0, 120}, {}, anchor::bottom});
    addPicture(bar, "ui/kit/pill", {{0, 0}, {pages * dotPitch + 50, 64}}, palette::plum.withAlpha(0.55F));
    for (int page = 0; page < pages; ++page) {
        // PageMarker steps by the same dotPitch; the two must change together or the marker misses
        // the dots.
        addPicture(bar, "ui/kit/confetti_dot", {cellOf(page, pages, 1, {dotPitch, 0}, {0, 0}), Vec2{22}},
                   palette::cream);
    }
    Object& marker = addPicture(bar, "ui/kit/disc_gold", {{0, 0}, Vec2{100}});
    addPicture(marker, "ui/kit/icon_cart", {{-2, 0}, Vec2{64}});
    // Has to be set before the first frame, because onFrame uses the strip without checking it.
    marker.add<PageMarker>().strip = strip;

    animate(builder.bind(addRoundButton(bar, "previous", "yellow", "back", {{-540, 0}, Vec2{164}}),
                         "RetrocedirPaginaCapitols", &MenuIniciManager::RetrocedirPaginaCapitols),
            "pop");
    animate(builder.bind(addRoundButton(bar, "next", "yellow", "next", {{540, 0}, Vec2{164}}), "AvancarPaginaCapitols",
                         &MenuIniciManager::AvancarPaginaCapitols),
            "pop");
}

}  // namespace

void addChapterScreen(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuTriarCapitol", Colour::hex(0x5AB8F5));
    builder.menu.screens.menuTriarCapitol = screen;
    auto& controller = screen.add<MenuTriarCapitolController>();

    addStall(screen, -100);

    Object& strip = addBox(screen, "capitolsNull", {});
    builder.menu.capitolsNull.object = strip;
    builder.menu.capitolsNull.numeroDePagines = pages;
    for (int page = 0; page < pages; ++page) {
        Object& shelf = addBox(strip, "page", {{Strip::pageWidth * static_cast<float>(page), 10}});
        // Stops a short last page at the final chapter: with 12 chapters, page 2 holds 11 and 12.
        const int last = std::min((page + 1) * chaptersOnAPage, chapterCount);
        for (int chapter = page * chaptersOnAPage + 1; chapter <= last; ++chapter)
            addChapter(builder, shelf, controller, chapter);
    }

    // Finds the last shelf by its index, which holds as long as the strip has no children but its
    // pages.
    addCheckout(strip.child(pages - 1));

    addPaging(builder, screen, strip);
    builder.addTitle(screen, "chapterTitol_text", "levels.selectChapter");
    builder.addBackButton(screen);
}

}  // namespace trunvale
