#include "platform/render/TextureCache.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Frame.h"
#include "platform/files/Assets.h"
#include "platform/render/Decoding.h"

#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace trunvale {
namespace {

// A small screen shows fewer textures close up, so more of them can be halved.
constexpr float smallScreenHeight = 720;
constexpr std::size_t smallBudget = std::size_t{84} << 20;
constexpr std::size_t fullBudget = std::size_t{112} << 20;
// The baker leaves room between the pictures for two halvings.
constexpr int mipLevels = 3;
// In frames. What comes and goes, like an emote or a rival at the screen's edge, must not be loaded again each time.
constexpr long recently = 120;
// A browser converts a picture that it decoded through a buffer the size of the upload, and maps one of more than
// 960 KiB afresh every time, page by page: a large picture in one piece costs Chromium several times its strips.
constexpr int stripPixels = 1 << 17;
// A large picture goes up in three frames that have nothing else to do. Taking a strip up from a bitmap costs a slow
// phone about 4 ms, so a frame takes one strip, and as many more as it has time for within a full frame: what was
// prepared for a scene and is not up when the scene shows goes up in its first frame, all at once (120 ms of the
// menu's, when a frame that had been busy took one strip).
constexpr int pixelsPerFrame = 1 << 20;

}  // namespace

std::size_t TextureCache::Resident::bytes() const {
    const std::size_t base = static_cast<std::size_t>(width) * height * channels;
    return base + base / 4 + (halved ? 0 : base / 16);
}

void TextureCache::Resident::allocate() {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, halved ? mipLevels - 1 : mipLevels, channels == 1 ? GL_R8 : GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void TextureCache::Resident::halve() {
    // Some drivers copy a level that they have yet to generate, which leaves a texture that was just loaded blank.
    glFinish();
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const GLuint whole = name;
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, whole, 1);
    halved = true;
    width /= 2;
    height /= 2;
    allocate();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &whole);
}

int TextureCache::Resident::fillAhead(const std::string& path, int top, int pixels) const {
    glBindTexture(GL_TEXTURE_2D, name);
    const int stripRows = std::max(1, stripPixels / width);
    int row = top;
    for (int left = pixels; left > 0 && row < height; left -= stripRows * width) {
        const int rows = std::min(stripRows, height - row);
        ahead::upload(path, channels == 1, row, rows);
        row += rows;
    }
    return row;
}

TextureCache::TextureCache(Assets& assets) : assets_(assets), budget_(fullBudget) {
#ifdef __GLIBC__
    // Left to itself the allocator takes to keeping large blocks, and decoded pictures would never be given back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    constexpr std::array<unsigned char, 4> nothing{};
    glGenTextures(1, &clear_);
    glBindTexture(GL_TEXTURE_2D, clear_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nothing.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (const Texture* texture : decoding_) ahead::forget(texture->path);
    if (upload_) {
        ahead::forget(upload_->texture->path);
        glDeleteTextures(1, &upload_->resident.name);
    }
    for (const auto& [texture, resident] : residents_) glDeleteTextures(1, &resident.name);
    glDeleteTextures(1, &clear_);
}

void TextureCache::beginFrame(Vec2 screenSize) {
    ++frame_;
    budget_ = screenSize.y <= smallScreenHeight ? smallBudget : fullBudget;
    prepareArrived();
}

void TextureCache::prepareArrived() {
    const auto arrived = std::stable_partition(
        coming_.begin(), coming_.end(), [&](const Texture* texture) { return !assets_.hasArrived(texture->path); });
    const std::vector<const Texture*> ready(arrived, coming_.end());
    coming_.erase(arrived, coming_.end());
    for (const Texture* texture : ready) prepare(*texture);
}

void TextureCache::endFrame(std::chrono::steady_clock::time_point frameBegan) {
    for (int pixels = pixelsPerFrame; pixels > 0;) {
        if (pixels < pixelsPerFrame && !hasTimeToSpare(frameBegan, fullFrame)) return;
        if (!upload_ && !startUpload()) return;
        Upload& upload = *upload_;
        const int top = upload.rowsDone;
        upload.rowsDone = upload.resident.fillAhead(upload.texture->path, top, stripPixels);
        pixels -= (upload.rowsDone - top) * upload.resident.width;
        if (upload.rowsDone < upload.resident.height) continue;
        const Texture* texture = upload.texture;
        // Kept whole for a while, as if just seen close up: it was prepared to be shown soon.
        Resident whole = finishUpload();
        whole.seeCloseUp(frame_);
        const auto [found, fresh] = residents_.try_emplace(texture, whole);
        if (!fresh) {
            // It replaces the halved one that was drawn while it was decoded.
            glDeleteTextures(1, &found->second.name);
            found->second = whole;
        }
    }
}

bool TextureCache::startUpload() {
    const auto decoded = std::find_if(decoding_.begin(), decoding_.end(),
                                      [](const Texture* texture) { return ahead::isDecoded(texture->path); });
    if (decoded == decoding_.end()) return false;
    const Texture& texture = **decoded;
    decoding_.erase(decoded);
    upload_ = Upload{.texture = &texture, .resident = allocateFor(assets_.read(texture.path))};
    return true;
}

TextureCache::Resident TextureCache::finishUpload() {
    const Upload upload = *upload_;
    upload_.reset();
    return completeAhead(upload.resident, upload.texture->path, upload.rowsDone);
}

TextureCache::Resident TextureCache::completeAhead(const Resident& resident, const std::string& path, int top) {
    resident.fillAhead(path, top, std::numeric_limits<int>::max());
    glGenerateMipmap(GL_TEXTURE_2D);
    ahead::forget(path);
    return resident;
}

void TextureCache::prepare(const Texture& texture) {
    if (!assets_.hasArrived(texture.path)) {
        if (std::find(coming_.begin(), coming_.end(), &texture) == coming_.end()) coming_.push_back(&texture);
        return;
    }
    const auto found = residents_.find(&texture);
    if (found != residents_.end()) {
        found->second.seeCloseUp(frame_);
    } else if (!decodeAhead(texture)) {
        need(texture, true);
    }
    awaited_.insert(&texture);
}

void TextureCache::sceneBegun() {
    for (const Texture* texture : std::exchange(awaited_, {})) {
        const auto found = residents_.find(texture);
        if (found != residents_.end()) found->second.seeCloseUp(frame_);
    }
}

void TextureCache::need(const Texture& texture, bool closeUp) {
    if (!assets_.hasArrived(texture.path)) return;
    if (!awaited_.empty()) awaited_.erase(&texture);
    auto found = residents_.find(&texture);
    if (found != residents_.end() && closeUp && found->second.halved && !decodeAhead(texture)) {
        glDeleteTextures(1, &found->second.name);
        residents_.erase(std::exchange(found, residents_.end()));
    }
    if (found == residents_.end()) found = residents_.emplace(&texture, load(texture)).first;
    Resident& resident = found->second;
    resident.lastUse = frame_;
    if (closeUp) resident.lastCloseUp = frame_;
}

unsigned TextureCache::nameOf(const Texture& texture) const {
    const auto found = residents_.find(&texture);
    return found == residents_.end() ? clear_ : found->second.name;
}

std::size_t TextureCache::bytes() const {
    std::size_t total = upload_ ? upload_->resident.bytes() : 0;
    for (const auto& [texture, resident] : residents_) total += resident.bytes();
    return total;
}

bool TextureCache::decodeAhead(const Texture& texture) {
    if (upload_ && upload_->texture == &texture) return true;
    const auto decoding = std::find(decoding_.begin(), decoding_.end(), &texture);
    if (decoding != decoding_.end()) {
        if (ahead::isDecoding(texture.path) || ahead::isDecoded(texture.path)) return true;
        // The browser could not decode it: stb will, or say why not.
        decoding_.erase(decoding);
        return false;
    }
    if (!ahead::decode(texture.path, assets_.fileOf(texture.path))) return false;
    decoding_.push_back(&texture);
    return true;
}

TextureCache::Resident TextureCache::allocateFor(const std::string& png) {
    Resident resident{.lastCloseUp = -recently};
    stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &resident.width,
                          &resident.height, &resident.channels);
    if (resident.channels != 1) resident.channels = 4;
    makeRoom(resident.bytes());
    resident.allocate();
    return resident;
}

TextureCache::Resident TextureCache::load(const Texture& texture) {
    // What is needed now cannot wait for the strips of later frames.
    if (upload_ && upload_->texture == &texture) return finishUpload();
    const std::string png = assets_.read(texture.path);
    Resident resident = allocateFor(png);
    const auto decoding = std::find(decoding_.begin(), decoding_.end(), &texture);
    if (decoding != decoding_.end()) {
        decoding_.erase(decoding);
        if (ahead::isDecoded(texture.path)) return completeAhead(resident, texture.path, 0);
        ahead::forget(texture.path);
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(png.data());
    const int size = static_cast<int>(png.size());
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &resident.width, &resident.height, nullptr, resident.channels),
        stbi_image_free);
    if (!pixels) throw Error("assets/" + texture.path + ": " + stbi_failure_reason());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, resident.width, resident.height, resident.channels == 1 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.get());
    glGenerateMipmap(GL_TEXTURE_2D);
    return resident;
}

void TextureCache::makeRoom(std::size_t needed) {
    // The best to give up, from the cheapest loss to the dearest: (what kind of loss, how long ago it mattered).
    enum Loss { UnseenDetail, UnusedTexture, RecentDetail, RecentTexture, None };
    const auto lossOf = [&](const Resident& r) -> std::pair<Loss, long> {
        const bool hasDetail = !r.halved && r.channels == 4;
        if (hasDetail && r.lastCloseUp + recently <= frame_) return {UnseenDetail, r.lastCloseUp};
        if (r.lastUse + recently <= frame_) return {UnusedTexture, r.lastUse};
        if (hasDetail && r.lastCloseUp + 1 < frame_) return {RecentDetail, r.lastCloseUp};
        return {r.lastUse + 1 < frame_ ? RecentTexture : None, r.lastUse};
    };
    while (bytes() + needed > budget_ && !residents_.empty()) {
        const auto victim = std::min_element(residents_.begin(), residents_.end(), [&](const auto& a, const auto& b) {
            return lossOf(a.second) < lossOf(b.second);
        });
        const Loss loss = lossOf(victim->second).first;
        if (loss == None) return;
        if (loss == UnseenDetail || loss == RecentDetail) {
            victim->second.halve();
        } else {
            glDeleteTextures(1, &victim->second.name);
            residents_.erase(victim);
        }
    }
}

}  // namespace trunvale
