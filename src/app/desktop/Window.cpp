/*
 * Opens a hidden SDL window, gives it an OpenGL ES 3 context and shows it only once both exist.
 * The hints come before SDL_Init, which chooses the video driver by them. Sizes come in two units:
 * pixels for drawing, and the window's own units for the mouse.
 */
#include "app/desktop/Window.h"

#include <string>

#include "platform/core/Error.h"

namespace trunvale {

Window::Window() {
    // A finger is not also a mouse, nor the mouse a second finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // EGL, to match the library that the drawing calls are linked with.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself and with no display, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("there is no display to open a window on");
    // Four samples a pixel are tried first, then none, for a driver that has no multisampling.
    if (!tryToOpen(4) && !tryToOpen(0)) throw Error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 480, 270);
    SDL_ShowWindow(window_);
    // A driver may refuse this, and the game then runs without it.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() {
    // The context goes before its window, and both before SDL itself.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The attributes must be set before the window is made, since its pixel format follows from them.
// That is why another number of samples takes a new window.
bool Window::tryToOpen(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_ = SDL_CreateWindow("Trunvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    // The next attempt overwrites window_, so this window would otherwise be left open with
    // nothing to close it by.
    if (!context_) SDL_DestroyWindow(window_);
    return context_ != nullptr;
}

Vec2 Window::pixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// The mouse is measured in window units, so this divides by the window's size and not by pixels():
// x = 320 in a width of 1280 gives 0.25 on a dense display too.
Vec2 Window::fractionAt(int x, int y) const {
    glm::ivec2 size{1};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return Vec2{x, y} / Vec2{size};
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace trunvale
