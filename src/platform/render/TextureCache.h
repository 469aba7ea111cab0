#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Picture.h"

namespace trunvale {

class Assets;

/// The textures on the GPU, kept within a budget.
///
/// A texture is loaded whole when first used. To make room, those that have not been seen close up for longest are
/// halved, which costs nothing to look at: a racer is drawn at half the size at which the gallery shows it. Only after
/// that are unused ones dropped. What the screen needs right now stays, whatever the budget.
class TextureCache {
public:
    explicit TextureCache(Assets& assets);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    void beginFrame(Vec2 screenSize);
    /// Once the frame, whose work began at `frameBegan`, is drawn: what was decoded ahead goes up in what it has to
    /// spare.
    void endFrame(std::chrono::steady_clock::time_point frameBegan);
    /// May load it and replace others, so a frame asks for all that it needs before it binds any. A texture whose file
    /// has yet to arrive is clear until it does.
    void need(const Texture& texture, bool closeUp);
    unsigned nameOf(const Texture& texture) const;
    /// Loads it ahead of its use: at once, or where pictures are decoded off this thread, once that is done, a few rows
    /// a frame. It is drawn only once it is whole, and is kept whole a while, as if just seen close up. One that is
    /// loaded already, whole or halved, counts as just seen close up; one whose file has yet to arrive is loaded when
    /// it does.
    void prepare(const Texture& texture);
    /// A new scene shows from this frame on: what was prepared for it and is yet to be drawn counts as just seen close
    /// up, so that what the last scene showed gives way first.
    void sceneBegun();
    std::size_t bytes() const;

private:
    struct Resident {
        unsigned name = 0;
        int width = 0, height = 0, channels = 4;
        bool halved = false;
        long lastUse = 0, lastCloseUp = 0;

        void seeCloseUp(long frame) { lastUse = lastCloseUp = frame; }
        std::size_t bytes() const;
        void allocate();
        void halve();
        /// From row `top` of what was decoded ahead, strip by strip, until `pixels` are spent or it is whole. Gives
        /// the row reached.
        int fillAhead(const std::string& path, int top, int pixels) const;
    };

    /// A texture decoded ahead, whose rows go up a strip at a time.
    struct Upload {
        const Texture* texture = nullptr;
        Resident resident;
        int rowsDone = 0;
    };

    /// Where pictures are decoded off this thread, has that done, unless it is being done or the texture is going up
    /// already, and gives whether it is. A halved texture that is needed whole is drawn halved meanwhile.
    bool decodeAhead(const Texture& texture);
    Resident allocateFor(const std::string& png);
    Resident load(const Texture& texture);
    void prepareArrived();
    bool startUpload();
    Resident finishUpload();
    /// Fills its rows from `top` on with what was decoded ahead, makes its smaller levels, and lets the decoded go.
    static Resident completeAhead(const Resident& resident, const std::string& path, int top);
    void makeRoom(std::size_t needed);

    Assets& assets_;
    unsigned clear_ = 0;
    std::vector<const Texture*> decoding_;
    std::optional<Upload> upload_;
    std::map<const Texture*, Resident> residents_;
    /// Prepared, and not drawn since.
    std::set<const Texture*> awaited_;
    /// Prepared before their files arrived.
    std::vector<const Texture*> coming_;
    std::size_t budget_;
    long frame_ = 0;
};

}  // namespace trunvale
