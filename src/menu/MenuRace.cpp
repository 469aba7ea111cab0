// The way into a race: the chapter, the level, and the comic that covers the loading.
#include <fmt/core.h>

#include "menu/MenuIniciManager.h"
#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "store/LoadingInicialManager.h"
#include "store/SceneNames.h"

namespace trunvale {
namespace {

constexpr float pauseBeforeLoading = 1;
constexpr float nearlyLoaded = 0.85F;
/// A race that is ready shows within a frame or two of being let in: one that takes longer waits for its files.
constexpr float raceDue = 0.25F;

/// The three who barge through the doors. Nobody is shown before the chapter that brings them in.
std::array<const char*, PreRunComic::speakers> bargersOf(int chapter) {
    return {"Evil", chapter >= 2 ? "Office" : "Evil", chapter >= 5 ? "Teen" : "Evil"};
}

}  // namespace

bool MenuIniciManager::introStoryDue() const {
    return store().capitolsDesbloquejats == 0 && store().presentacionsRivalsFetes == 0;
}

void MenuIniciManager::showChapters() {
    if (introStoryDue()) {
        myPersonatgeSeleccionat = personatgeSeleccionatEnum::PROTAGONISTA;
        ApretarBotoStory();
        store().capitolsDesbloquejats = store().nivellsDesbloquejats = store().presentacionsRivalsFetes = 1;
        store().SaveDades();
    }
    screens.menuTriarCapitol->setActive(true);
    // Choosing the newest chapter presents a newcomer's story or an evolver's, and the first chapter always has one.
    const int newest = store().capitolsDesbloquejats;
    if (const std::string_view story = storyPresentedIn(newest); presentationDue(newest) && !story.empty()) {
        startSequence(prepareStory(story));
    }
}

void MenuIniciManager::AvancarPaginaCapitols() {
    if (capitolsNull.paginaActual < capitolsNull.numeroDePagines) ++capitolsNull.paginaActual;
    ActualitzarTargetPaginaCapitols();
}

void MenuIniciManager::RetrocedirPaginaCapitols() {
    if (capitolsNull.paginaActual > 1) --capitolsNull.paginaActual;
    ActualitzarTargetPaginaCapitols();
}

void MenuIniciManager::ActualitzarTargetPaginaCapitols() {
    capitolsNull.headForPage();
}

void MenuIniciManager::ApretarBotoCapitol(int numCapitolTriat) {
    if (numCapitolTriat > store().capitolsDesbloquejats) {
        world().log("encantat no veus que no es pot?");
        return;
    }
    store().capitolTriat = numCapitolTriat;
    switchTo("triarNivell");
}

void MenuIniciManager::showLevels() {
    // Two quick presses on a chapter end here, past the sheet that the first of them presented.
    estaPresentantPersonatge = false;
    screens.menuTriarNivell->setActive(true);
    triarCapitolPetitText->setText(textWith("menu.levels.chapter", std::to_string(store().capitolTriat)));
}

void MenuIniciManager::ApretarBotoNivell(int numNivellTriat) {
    if (preRun.comicPrePartida->isActive()) return;
    if (store().capitolTriat >= store().capitolsDesbloquejats && numNivellTriat > store().nivellsDesbloquejats) {
        world().log("tonto esta bloquejat!!");
        return;
    }
    store().nivellTriat = numNivellTriat;
    startSequence(CorrutinaEntrarPartida());
}

Sequence MenuIniciManager::CorrutinaEntrarPartida() {
    preRun.comicPrePartida->setActive(true);
    ActualitzarComicPrePartida();
    co_await seconds(pauseBeforeLoading);
    Scenes& carregarEscena = world().scenes();
    carregarEscena.loadInBackground(raceScene, false);
    while (!skipPrePartida) {
        if (carregarEscena.progress() > nearlyLoaded) preRun.botoEntrarPartida->setActive(true);
        co_await endOfFrame();
    }
    carregarEscena.allowActivation();

    // The comic is over, and would stand still until the race's files are all here, which on a slow line takes
    // minutes: the tag tells how far they have come.
    co_await seconds(raceDue);
    preRun.botoEntrarPartida->setActive(false);
    preRun.textPercentatgeCursa->object().parent()->setActive(true);
    while (true) {
        preRun.textPercentatgeCursa->setText(percentLoaded(carregarEscena.progress()));
        co_await endOfFrame();
    }
}

void MenuIniciManager::ApretarBotoSkipPrePartida() {
    skipPrePartida = true;
}

const Data& openingComics(Assets& assets) {
    return assets.remember<Data>("opening", [&] { return assets.parse("text/opening.toml"); });
}

void MenuIniciManager::ActualitzarComicPrePartida() {
    const int chapter = store().capitolTriat;
    if (!isChapter(chapter)) return;
    const Data& faces = openingComics(world().assets())[std::to_string(chapter)]["faces"];
    const auto line = [&](const std::string& name) {
        return store().text(fmt::format("opening.{}.{}", chapter, name));
    };

    preRun.textComic_exterior->setText(line("caption"));
    preRun.textComic_esperar->setText(line("waiting"));
    preRun.textComic_obert->setText(line("shout"));
    for (int k = 0; k < PreRunComic::speakers; ++k) {
        preRun.comicPrePartida_cara[k]->picture = preRun.comicCara_sprite.at(faces.at(k).text());
        preRun.comicCop[k]->picture = preRun.comicCop_sprite.at(bargersOf(chapter)[k]);
        preRun.textEnemicBafarada[k]->setText(line("bubble" + std::to_string(k + 1)));
    }
}

}  // namespace trunvale
