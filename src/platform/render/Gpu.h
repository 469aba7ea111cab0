#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/render/Composer.h"
#include "platform/render/TextureCache.h"

namespace trunvale {

/// Draws worlds with OpenGL ES 3 into the framebuffer that is bound. It needs a current context for all of its life.
class Gpu {
public:
    explicit Gpu(Assets& assets);
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// `began` is when the frame's work began, for what goes up to the GPU ahead of its use to fit in what it spares.
    void draw(World& world, std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now());
    void prepare(const Texture& texture) { textures_.prepare(texture); }

    /// Of the last frame.
    int drawCalls() const { return drawCalls_; }
    std::size_t textureBytes() const { return textures_.bytes(); }

private:
    void submit(const Painter& painter);
    void provideIndices(std::size_t quads);

    TextureCache textures_;
    Composer composer_;
    std::array<unsigned, 4> programs_{};
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, blank_ = 0;
    std::size_t indexedQuads_ = 0;
    int drawCalls_ = 0;
    std::string sceneDrawn_;
};

}  // namespace trunvale
