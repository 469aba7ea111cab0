// The game in a window.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/App.h"
#include "app/desktop/Window.h"
#include "platform/core/Error.h"
#include "platform/files/Files.h"

namespace trunvale {
namespace {

constexpr int mouseFinger = -1;
// For a driver that does not wait for the display.
constexpr std::chrono::milliseconds shortestFrame{4};

/// By their places on the keyboard, whatever its layout.
std::optional<Key> keyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Turbo;
        case SDL_SCANCODE_C: return Key::Hide;
        case SDL_SCANCODE_X: return Key::Weapon;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_P: return Key::Pause;
        case SDL_SCANCODE_RETURN: return Key::Next;
        default: return {};
    }
}

void onKey(const SDL_KeyboardEvent& event, Window& window, App& app) {
    if (event.repeat) return;
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.scancode == SDL_SCANCODE_F11) window.toggleFullScreen();
    if (const auto key = keyAt(event.keysym.scancode)) app.setKey(*key, down);
}

void onFinger(const SDL_TouchFingerEvent& event, App& app) {
    // A laptop's pad has fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    if (event.type == SDL_FINGERDOWN) app.touch(finger, {event.x, event.y});
    if (event.type == SDL_FINGERMOTION) app.drag(finger, {event.x, event.y});
    if (event.type == SDL_FINGERUP) app.lift(finger);
}

void onEvent(const SDL_Event& event, Window& window, App& app) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key, window, app); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFinger(event.tfinger, app); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            app.touch(mouseFinger, window.fractionAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: app.drag(mouseFinger, window.fractionAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) app.lift(mouseFinger);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.letGo();
            break;
        default: break;
    }
}

void waitWhileMinimised(const Window& window, App& app) {
    app.setSuspended(true);
    while (window.isMinimised() && !SDL_QuitRequested()) SDL_Delay(100);
    app.setSuspended(false);
}

void play() {
    using Clock = std::chrono::steady_clock;
    // A limit on the size of files would otherwise kill the game at the save that passes it, and that save is told.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto [dataFolder, homeless] = userDataFolder("trunvale");
    if (homeless) {
        std::fprintf(stderr, "trunvale: there is no home folder, so the progress is kept in %s\n", dataFolder.c_str());
    }
    // Two copies on one save would each write over what the other saved. A folder that could not be made takes no
    // save either, and each save that fails is told.
    if (const std::error_code error = takeFolder(dataFolder); error == std::errc::operation_would_block) {
        throw Error("Trunvale is already running on the progress in " + dataFolder + ": only one copy can play it");
    } else if (error && error != std::errc::no_such_file_or_directory) {
        throw Error("The progress in " + dataFolder + " cannot be locked against a second copy: " + error.message());
    }
    Window window;
    App app(assetsBesideProgram(), dataFolder);
    for (auto last = Clock::now();;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            onEvent(event, window, app);
        }
        const auto now = Clock::now();
        app.frame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), window.pixels());
        window.present();
        std::this_thread::sleep_until(now + shortestFrame);
        if (window.isMinimised()) {
            waitWhileMinimised(window, app);
            last = Clock::now();
        }
    }
}

}  // namespace
}  // namespace trunvale

int main() {
    try {
        trunvale::play();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trunvale: %s\n", error.what());
        return 1;
    }
    return 0;
}
