// The presentation of new and evolved rivals, and the characters' story comics.
#include <fmt/core.h>

#include "menu/MenuIniciManager.h"
#include "platform/scene/World.h"
#include "store/Texts.h"

namespace trunvale {
namespace {

constexpr float newRivalSeconds = 7;
constexpr float evolvingSeconds = 10;

Sequence showFor(Ref<Object> popup, float duration) {
    popup->setActive(true);
    co_await seconds(duration);
    popup->setActive(false);
}

}  // namespace

pantallaActualEnum MenuIniciManager::presentChapter() {
    const int chapter = store().capitolTriat;
    const bool due = store().nivellsDesbloquejats == 1 && chapter == store().capitolsDesbloquejats &&
                     chapter == store().presentacionsRivalsFetes;
    if (!due) return pantallaActualEnum::PESTANYA_TRIARNIVELL;

    ++store().presentacionsRivalsFetes;
    store().SaveDades();
    if (const auto newcomer = newcomerOf(chapter)) {
        myPersonatgeSeleccionat = *newcomer;
        ObrirPestanyaNewRivalAppeared();
        ApretarBotoStory();
        estaPresentantPersonatge = true;
        return pantallaActualEnum::PESTANYA_EXPLICACIOCHARACTER;
    }
    if (const auto evolver = evolverOf(chapter)) {
        myPersonatgeSeleccionat = *evolver;
        ObrirPestanyaRivalEvolving();
        ApretarBotoEvolucioStory();
        estaPresentantPersonatge = true;
        return pantallaActualEnum::PESTANYA_EXPLICACIOEVOLUCIO;
    }
    return pantallaActualEnum::PESTANYA_TRIARNIVELL;
}

void MenuIniciManager::ObrirPestanyaNewRivalAppeared() {
    const bool isFriend = selected().who == Character::company;
    presentations.newRivalText->setText(
        store().text(isFriend ? "menu.presentation.somebody" : "menu.presentation.newRival"));
    presentations.siluetaRival->picture = characters[selected().who].siluetaSprite;
    startSequence(showFor(presentations.newRivalAppearedPestanya, newRivalSeconds));
}

void MenuIniciManager::ObrirPestanyaRivalEvolving() {
    presentations.rivalEvolvingText->setText(store().text("menu.presentation.evolving"));
    presentations.siluetaRival1->picture = characters[selected().who].siluetaSprite;
    presentations.siluetaRival2->picture = characters[selected().who].evolvedSiluetaSprite;
    startSequence(showFor(presentations.rivalEvolvingPestanya, evolvingSeconds));
}

void MenuIniciManager::ApretarBotoStory() {
    openComic(selected().story);
}

void MenuIniciManager::ApretarBotoEvolucioStory() {
    if (selected().evolves()) openComic(selected().evolutionStory);
}

void MenuIniciManager::openComic(std::string_view name) {
    Strip& strip = stories.comicGeneral;
    for (const auto& comic : strip.object->children()) comic->setActive(comic->name() == name);
    stories.viewer->setActive(true);
    // Only now does it have its pages.
    const Object& comic = strip.object->child(name);
    writeBubbles(comic);
    strip.numeroDePagines = comic.childCount();
    strip.rewind();
}

void MenuIniciManager::writeBubbles(const Object& comic) {
    Assets& assets = world().assets();
    const int language = store().idiomaGeneral;
    const auto keyOf = [&](int page, int bubble) {
        return fmt::format("comics.{}.page{}.bubble{}", comic.name(), page, bubble);
    };
    const bool translated = hasTranslation(assets, keyOf(0, 0), language);
    for (int page = 0; page < comic.childCount(); ++page) {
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
    if (strip.page() < strip.numeroDePagines) {
        strip.turnTo(strip.page() + 1);
    } else {
        stories.viewer->setActive(false);
    }
}

void MenuIniciManager::RetrocedirPaginaComic() {
    Strip& strip = stories.comicGeneral;
    if (strip.page() > 1) strip.turnTo(strip.page() - 1);
}

}  // namespace trunvale
