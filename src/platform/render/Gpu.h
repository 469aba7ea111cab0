#pragma once

#include <cstddef>
#include <map>

#include "platform/render/Composer.h"

namespace trunvale {

class Assets;

/// Draws worlds with OpenGL ES 3 into the framebuffer that is bound. It needs a current context for all of its life.
/// Textures are loaded on first use, and beyond a budget those unused for longest are dropped.
class Gpu {
public:
    explicit Gpu(Assets& assets);
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    void draw(World& world);
    void prepare(const Texture& texture) { nameOf(texture); }

    /// Of the last frame.
    int drawCalls() const { return drawCalls_; }
    std::size_t textureBytes() const { return textureBytes_; }

private:
    struct Resident {
        unsigned name = 0;
        std::size_t bytes = 0;
        long lastUse = 0;
    };

    unsigned nameOf(const Texture& texture);
    Resident upload(const Texture& texture);
    void makeRoom(std::size_t bytes);
    void submit(const Painter& painter);
    void provideIndices(std::size_t quads);

    Assets& assets_;
    Composer composer_;
    unsigned program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, blank_ = 0;
    std::size_t indexedQuads_ = 0;
    std::map<const Texture*, Resident> textures_;
    std::size_t textureBytes_ = 0;
    long frame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace trunvale
