// The game in a browser. The page (page/main.js) owns the events and the frames, and calls these functions.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Rehearsal.h"

using trunvale::App;
using trunvale::Assets;
using trunvale::Rehearsal;

// In library.js.
extern "C" {
void pageTuneAudio();
bool pageDataChanged();
void pageFail(const char* reason);
void pageSceneShown(const char* name);
}

namespace {

/// An exception that reached the page would arrive there as a bare number.
template <class Work>
void guarded(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        pageFail(error.what());
    }
}

/// The page is told when a scene is first drawn, for whoever measures how soon that is. A rehearsal tells its own.
std::string drawnScene;

bool openGraphics() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = EM_FALSE;
    attributes.enableExtensionsByDefault = EM_FALSE;
    const auto context = emscripten_webgl_create_context("#game", &attributes);
    return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace

extern "C" {

/// The game lasts as long as the page.
EMSCRIPTEN_KEEPALIVE App* start() {
    App* app = nullptr;
    guarded([&] {
        if (!openGraphics()) throw trunvale::Error("WebGL 2 is not available");
        app = new App("/assets", "/data", pageDataChanged);
        pageTuneAudio();
    });
    return app;
}

/// For a browser that refuses its storage altogether: the player is told that progress will not be kept.
EMSCRIPTEN_KEEPALIVE void warnProgressNotKept(App* app) {
    app->tell(App::News::progressNotKept);
}

/// For a save that the browser's storage failed to keep after `pageDataChanged` had returned.
EMSCRIPTEN_KEEPALIVE void warnNotSaved(App* app) {
    app->tell(App::News::notSaved);
}

/// For stored progress that the page could not read at all, and kept aside: the game begins anew.
EMSCRIPTEN_KEEPALIVE void warnProgressUnreadable(App* app) {
    app->tell(App::News::progressUnreadable);
}

/// For a browser that has no room to keep the game's files: the player is told that it will not start offline.
EMSCRIPTEN_KEEPALIVE void warnNotKeptOffline(App* app) {
    app->tell(App::News::notKeptOffline);
}

EMSCRIPTEN_KEEPALIVE Assets* assetsOf(App* app) {
    return &app->assets();
}

/// Names the assets that are yet to download, one a line, before the first frame.
EMSCRIPTEN_KEEPALIVE void expect(Assets* assets, int delivery, const char* paths) {
    guarded([&] {
        std::vector<std::string> files;
        std::istringstream lines(paths);
        for (std::string line; std::getline(lines, line);) files.push_back(line);
        assets->expect(delivery, files);
    });
}

/// Each as soon as it is in the file system.
EMSCRIPTEN_KEEPALIVE void arrive(Assets* assets, const char* path) {
    guarded([&] { assets->arrive(path); });
}

EMSCRIPTEN_KEEPALIVE void frame(App* app, float seconds, float width, float height) {
    guarded([&] {
        app->frame(seconds, {width, height});
        if (app->scene() != drawnScene) pageSceneShown((drawnScene = app->scene()).c_str());
    });
}

EMSCRIPTEN_KEEPALIVE void touch(App* app, int finger, float x, float y) {
    app->touch(finger, {x, y});
}

EMSCRIPTEN_KEEPALIVE void drag(App* app, int finger, float x, float y) {
    app->drag(finger, {x, y});
}

EMSCRIPTEN_KEEPALIVE void lift(App* app, int finger) {
    app->lift(finger);
}

EMSCRIPTEN_KEEPALIVE void cancel(App* app, int finger) {
    app->cancel(finger);
}

EMSCRIPTEN_KEEPALIVE void setKey(App* app, trunvale::Key key, bool down) {
    app->setKey(key, down);
}

EMSCRIPTEN_KEEPALIVE void letGo(App* app) {
    app->letGo();
}

EMSCRIPTEN_KEEPALIVE void setSuspended(App* app, bool suspended) {
    app->setSuspended(suspended);
}

EMSCRIPTEN_KEEPALIVE void stopSounds(App* app) {
    app->stopSounds();
}

EMSCRIPTEN_KEEPALIVE void loseGraphics(App* app) {
    app->loseGraphics();
}

EMSCRIPTEN_KEEPALIVE void restoreGraphics(App* app) {
    guarded([&] { app->restoreGraphics(); });
}

/// For the worker that plays the game ahead of the player (page/rehearser.js), in a file system of its own.
EMSCRIPTEN_KEEPALIVE Rehearsal* rehearse() {
    Rehearsal* rehearsal = nullptr;
    guarded([&] { rehearsal = new Rehearsal("/assets", "/data"); });
    return rehearsal;
}

EMSCRIPTEN_KEEPALIVE Assets* rehearsalAssets(Rehearsal* rehearsal) {
    return &rehearsal->assets();
}

/// The turn that the frame ends on, as a number. A rehearsal that fails is over. Its scenes are told as the game's are.
EMSCRIPTEN_KEEPALIVE int rehearseFrame(Rehearsal* rehearsal) {
    auto turn = Rehearsal::Turn::Over;
    guarded([&] {
        turn = rehearsal->frame();
        if (rehearsal->scene() != drawnScene) pageSceneShown((drawnScene = rehearsal->scene()).c_str());
    });
    return static_cast<int>(turn);
}
}
