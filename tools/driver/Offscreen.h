#pragma once

#include <memory>
#include <string>

#include "platform/render/Gpu.h"

namespace trunvale {

/// A graphics context without a window, and a multisampled framebuffer to draw into.
class Offscreen {
public:
    Offscreen(Assets& assets, int width, int height);
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen();

    Gpu& gpu() { return *gpu_; }
    /// Waits until everything that was submitted is drawn.
    static void finish();
    /// What was last drawn: RGBA, from the top row down.
    std::vector<std::uint8_t> pixels() const;
    void writePng(const std::string& path) const;

private:
    int width_, height_;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned drawn_ = 0, resolved_ = 0;
    std::unique_ptr<Gpu> gpu_;
};

}  // namespace trunvale
