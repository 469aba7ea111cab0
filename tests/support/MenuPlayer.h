#pragma once

#include <gtest/gtest.h>

#include "driver/Session.h"
#include "store/SceneNames.h"

namespace trunvale {

/// Somebody who works the menus with a finger, at a human pace.
class MenuPlayer : public Session {
public:
    using Session::Session;

    /// Opens the main menu as after a race, with that level the newest and its chapter already presented.
    void arriveAt(int chapter, int level = 2) {
        store().capitolsDesbloquejats = chapter;
        store().nivellsDesbloquejats = level;
        store().presentacionsRivalsFetes = chapter + 1;
        arrive();
    }
    void arrive() {
        store().estasEntrantAlJoc = false;
        open(menuScene);
        settle();
    }

    void settle() { wait(0.8F); }
    void press(std::string_view action, const Control::Argument& argument = {}) {
        tap(action, argument);
        settle();
    }
    /// One finger on each, going down and up together.
    void pressTogether(const std::vector<std::pair<std::string, Control::Argument>>& buttons) {
        int fingers = 0;
        for (const auto& button : buttons) touch(fingers++, placeOf(button.first, button.second).value());
        frame();
        for (int finger = 0; finger < fingers; ++finger) lift(finger);
        frame();
    }
    void back() { press("ApretarBotoTornarEnrere"); }
    bool can(std::string_view action, const Control::Argument& argument = {}) {
        return placeOf(action, argument).has_value();
    }

    /// Turns pages until the comic closes, and tells how many it had.
    int readComic() {
        int pages = 0;
        for (; can("AvancarPaginaComic") && pages < 20; ++pages) press("AvancarPaginaComic");
        return pages;
    }
    void openChapter(int chapter) {
        press("ApretarBotoMenu_Play");
        for (int page = 0; page < 10 && !can("ApretarBotoCapitol", chapter); ++page) press("AvancarPaginaCapitols");
        press("ApretarBotoCapitol", chapter);
    }
    void openSheet(const std::string& key) {
        press("ApretarBotoMenu_Characters");
        press("ObrirFitxaCharacter", key);
    }
    std::string says(std::string_view name) { return label(name).value_or("(not shown)"); }
};

}  // namespace trunvale
