/*
 * Connects the comic's clip to the menu: its events start the typing of a text, and its end acts
 * as a press of the skip button, so watching and skipping leave by the same path.
 */
#include "menu/ComicPrePartidaController.h"

#include "menu/MenuIniciManager.h"
#include "menu/Typing.h"
#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr float secondsPerLetter = 0.0005F;

}  // namespace

void ComicPrePartidaController::onStart() {
    myMenuIniciManager = world().find<MenuIniciManager>();
}

void ComicPrePartidaController::ComencarEscriureText(int numText) {
    // Any number but 1 or 2 types nothing.
    if (numText == 1) startSequence(CorrutinaLletraALletra(textExterior));
    if (numText == 2) startSequence(CorrutinaLletraALletra(textEsperant));
}

Sequence ComicPrePartidaController::CorrutinaLletraALletra(Ref<Label> myText) {
    return CorrutinaEscriureLletraALletra(std::move(myText), secondsPerLetter);
}

void ComicPrePartidaController::FinalDeLAnimacio() {
    myMenuIniciManager->ApretarBotoSkipPrePartida();
}

}  // namespace trunvale
