// The presentation of new and evolved rivals, and the characters' story comics.
#include <fmt/core.h>

#include <algorithm>

#include "menu/MenuIniciManager.h"
#include "platform/render/TextureWarmer.h"
#include "platform/scene/World.h"
#include "store/Texts.h"

namespace trunvale {
namespace {

constexpr float newRivalSeconds = 7;
constexpr float evolvingSeconds = 10;

// The popup is taken by value because the coroutine goes on after its caller has returned, and
// needs a reference of its own to hide the popup again.
Sequence showFor(Ref<Object> popup, float duration) {
    popup->setActive(true);
    co_await seconds(duration);
    popup->setActive(false);
}

}  // namespace

// Due only in the newest chapter, while its first level is the furthest one open. The count of
// presentations holds the number of the chapter to present next: at 5 it lets chapter 5 through,
// and once presentChapter has raised it to 6 a second visit finds nothing due.
bool MenuIniciManager::presentationDue(int chapter) const {
    return store().nivellsDesbloquejats == 1 && chapter == store().capitolsDesbloquejats &&
           chapter == store().presentacionsRivalsFetes;
}

// A newcomer goes before an evolver, in the same order as presentChapter, so that the story
// prepared is the one that will open. Empty if the chapter has neither.
std::string_view MenuIniciManager::storyPresentedIn(int chapter) {
    if (const auto newcomer = newcomerOf(chapter)) return entryOf(*newcomer).story;
    if (const auto evolver = evolverOf(chapter)) return entryOf(*evolver).evolutionStory;
    return {};
}

// The story is a view that is held across the waits, so its characters must outlive the sequence.
// The roster's names are literals and do.
Sequence MenuIniciManager::prepareStory(std::string_view story) {
    // A page a frame from the next: the frame that asks for it opens a screen, and has work enough.
    for (int page = 0;; ++page) {
        co_await seconds(0);
        // The call that gives false has itself prepared the last page, so the loop may end there.
        if (!stories.preparePage(story, page)) break;
    }
}

std::string_view MenuIniciManager::presentChapter() {
    const int chapter = store().capitolTriat;
    if (!presentationDue(chapter)) return "triarNivell";

    // Counted even if the chapter presents nobody, as chapter 6 does. Otherwise the count would
    // stay at 6 and presentationDue would fail for each later chapter. It is saved before the
    // popup opens, so a presentation cut short is not repeated.
    ++store().presentacionsRivalsFetes;
    store().SaveDades();
    if (const auto newcomer = newcomerOf(chapter)) {
        // Chosen before the comic is opened, because ApretarBotoStory takes the story from the
        // selected character.
        myPersonatgeSeleccionat = *newcomer;
        ObrirPestanyaNewRivalAppeared(chapter);
        ApretarBotoStory();
        estaPresentantPersonatge = true;
        return "explicacioCharacter";
    }
    if (const auto evolver = evolverOf(chapter)) {
        myPersonatgeSeleccionat = *evolver;
        ObrirPestanyaRivalEvolving(chapter);
        ApretarBotoEvolucioStory();
        estaPresentantPersonatge = true;
        return "evolved";
    }
    return "triarNivell";
}

void MenuIniciManager::ObrirPestanyaNewRivalAppeared(int numeroCapitol) {
    const auto newcomer = newcomerOf(numeroCapitol);
    // An empty optional is unequal to COMPANY, so a chapter without a newcomer gets the rival's
    // text and leaves the silhouette as it was.
    const bool isFriend = newcomer == personatgeSeleccionatEnum::COMPANY;
    presentations.newRivalText->setText(
        store().text(isFriend ? "menu.presentation.somebody" : "menu.presentation.newRival"));
    if (newcomer) presentations.siluetaRival->picture = characters[entryOf(*newcomer).who].siluetaSprite;
    startSequence(CorrutinaTempsQueDuraPestanyaNewRival());
}

void MenuIniciManager::ObrirPestanyaRivalEvolving(int numeroCapitol) {
    presentations.rivalEvolvingText->setText(store().text("menu.presentation.evolving"));
    if (const auto evolver = evolverOf(numeroCapitol)) {
        const CharacterDisplay& display = characters[entryOf(*evolver).who];
        presentations.siluetaRival1->picture = display.siluetaSprite;
        presentations.siluetaRival2->picture = display.evolvedSiluetaSprite;
    }
    startSequence(CorrutinaTempsQueDuraPestanyaRivalEvolving());
}

Sequence MenuIniciManager::CorrutinaTempsQueDuraPestanyaNewRival() const {
    return showFor(presentations.newRivalAppearedPestanya, newRivalSeconds);
}

Sequence MenuIniciManager::CorrutinaTempsQueDuraPestanyaRivalEvolving() const {
    return showFor(presentations.rivalEvolvingPestanya, evolvingSeconds);
}

void MenuIniciManager::ApretarBotoStory() {
    openComic(selected().story);
}

void MenuIniciManager::ApretarBotoEvolucioStory() {
    // Those who never evolve have an empty evolutionStory, which names no comic to open.
    if (selected().evolves()) openComic(selected().evolutionStory);
}

void MenuIniciManager::openComic(std::string_view name) {
    Strip& strip = stories.comicGeneral;
    // One pass hides the comic read before and shows the wanted one. prepareNextPage later finds
    // the open comic by this flag alone.
    for (const auto& comic : strip.object->children()) comic->setActive(comic->name() == name);
    stories.viewer->setActive(true);
    // Only now does it have its pages.
    const Object& comic = strip.object->child(name);
    writeBubbles(comic);
    strip.numeroDePagines = comic.childCount();
    // A comic read to its end leaves paginaActual one past the last page, so this must come before
    // prepareNextPage reads it.
    strip.rewind();
    prepareNextPage();
}

// In a comic of 4 pages, page 1 readies child 1, which is the second page, and page 4 readies
// nothing.
void MenuIniciManager::prepareNextPage() const {
    const Strip& strip = stories.comicGeneral;
    const auto& comics = strip.object->children();
    const auto open = std::find_if(comics.begin(), comics.end(), [](const auto& comic) { return comic->isActive(); });
    // Counted from 1, the page shown is the index of the next.
    if (open != comics.end() && strip.paginaActual < (*open)->childCount()) {
        prepareTextures(world(), (*open)->child(strip.paginaActual));
    }
}

void MenuIniciManager::writeBubbles(const Object& comic) {
    Assets& assets = world().assets();
    const int language = store().idiomaGeneral;
    const auto keyOf = [&](int page, int bubble) {
        return fmt::format("comics.{}.page{}.bubble{}", comic.name(), page, bubble);
    };
    // The very first bubble stands for the whole comic: if it has no translation, the comic counts
    // as untranslated and each bubble with a text stays visible.
    const bool translated = hasTranslation(assets, keyOf(0, 0), language);
    for (int page = 0; page < comic.childCount(); ++page) {
        // Bubbles are numbered from 0 without gaps, as the first missing key ends the page. Each
        // key needs a child of the same number under "bubbles".
        for (int k = 0; hasText(assets, keyOf(page, k)); ++k) {
            Object& bubble = comic.child(page).child("bubbles").child(k);
            // A translation may tell the story in fewer bubbles.
            bubble.setActive(!translated || hasTranslation(assets, keyOf(page, k), language));
            bubble.child("text").get<Label>().setText(store().text(keyOf(page, k)));
        }
    }
}

void MenuIniciManager::AvancarPaginaComic() {
    Strip& strip = stories.comicGeneral;
    if (++strip.paginaActual <= strip.numeroDePagines) {
        strip.headForPage();
        prepareNextPage();
    } else {
        stories.viewer->setActive(false);
    }
}

void MenuIniciManager::RetrocedirPaginaComic() {
    Strip& strip = stories.comicGeneral;
    // The first page has none before it. Going back prepares no textures, since the reader has
    // already come through those pages.
    if (strip.paginaActual < 2) return;
    --strip.paginaActual;
    strip.headForPage();
}

}  // namespace trunvale
