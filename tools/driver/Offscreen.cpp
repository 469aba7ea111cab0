/*
 * Provides an OpenGL ES 3 context without a window, and reads back what has been drawn in it.
 * Drawing goes to a multisampled framebuffer, which stays bound between calls. To read pixels, it
 * is resolved into a second, plain framebuffer, because glReadPixels cannot read a multisampled
 * one.
 */
#include "driver/Offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include "platform/core/Error.h"

namespace trunvale {
namespace {

// Works on whichever framebuffer is bound. With 0 samples the storage is a plain one.
void attachStorage(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

// Leaves the new framebuffer bound. Only the multisampled one gets a depth buffer, as the other
// merely receives finished colours.
GLuint makeFramebuffer(int samples, int width, int height) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    if (samples > 0) attachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) throw Error("no framebuffer of that size");
    return framebuffer;
}

}  // namespace

Offscreen::Offscreen(Assets& assets, int width, int height)
    : width_(width), height_(height), display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw Error("OpenGL ES 3 is not available without a window");
    }
    // The order matters: the framebuffer made last stays bound, and that has to be the one drawn
    // to. The Gpu comes after the context is current.
    resolved_ = makeFramebuffer(0, width, height);
    drawn_ = makeFramebuffer(4, width, height);
    gpu_ = std::make_unique<Gpu>(assets);
}

Offscreen::~Offscreen() {
    // The Gpu goes first, while the context that holds its objects is still current.
    gpu_.reset();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void Offscreen::finish() {
    glFinish();
}

std::vector<std::uint8_t> Offscreen::pixels() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // Reads from drawn_, which is still bound for reading. Resolving samples needs equal
    // rectangles on both sides.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    const std::ptrdiff_t stride = std::ptrdiff_t{width_} * 4;
    std::vector<std::uint8_t> bytes(stride * height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    const auto row = [&](int y) { return bytes.begin() + y * stride; };
    // OpenGL gives the bottom row first, images the top one. With 5 rows, 0 and 4 change places,
    // then 1 and 3, and the middle row stays.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    return bytes;
}

void Offscreen::writePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels().data(), 0)) throw Error("cannot write " + path);
}

}  // namespace trunvale
