#pragma once

#include <SDL.h>

#include "platform/core/Math.h"

namespace trunvale {

/// A resizable window with a current OpenGL ES 3 context. Without a display or such a context, it is an Error.
class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Vec2 pixels() const;
    /// A point of the mouse's, as fractions of the window.
    Vec2 fractionAt(int x, int y) const;
    bool isMinimised() const;
    void toggleFullScreen();
    /// Shows what was drawn, in step with the display.
    void present();

private:
    bool tryToOpen(int samples);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace trunvale
