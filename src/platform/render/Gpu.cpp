/*
 * Draws a world with OpenGL ES 3. The constructor sets up what lasts: four programs, one vertex
 * array with its two buffers, and the blending. Each frame, draw clears the screen, has the
 * composer paint the world into quads and batches, and submits them between the textures'
 * beginFrame and endFrame. submit uploads all vertices at once, asks for the textures, and makes
 * one draw call for each batch. Much GL state is set once and relied on afterwards, so code that
 * changes a binding or a mask here affects later frames.
 */
#include "platform/render/Gpu.h"

#include <GLES3/gl3.h>

#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr Colour backdrop = Colour::hex(0x3A1437);

// Colours leave here multiplied by their alpha, as the blend function set in the constructor
// expects. The centroid coordinate stays inside the triangle at its edges under multisampling; the
// smooth one is there for its steadier derivatives.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 style;
centroid out vec2 vUv;
out vec2 vSmoothUv;
flat out vec4 vColour;
flat out vec4 vStyle;
void main() {
    gl_Position = position;
    vUv = vSmoothUv = uv;
    vColour = vec4(colour.rgb * colour.a, colour.a);
    vStyle = style;
})";

// style.x chooses the texture, style.y the kind, and style.z the threshold of a glyph, in 255ths.
// A glyph's red channel is a distance: at the threshold it is half covered, and it fades over
// about one pixel, whose change in distance is `softness`. Its lower limit of 0.002 prevents a
// division by zero where the field is flat.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform mediump sampler2D textures[SLOTS];
centroid in vec2 vUv;
in vec2 vSmoothUv;
flat in vec4 vColour;
flat in vec4 vStyle;
out vec4 result;

// Samplers can only be indexed by constants. The gradients are shortened a little, which keeps the ink lines crisp.
#define READ(n) textureGrad(textures[n], vUv, dx * 0.7, dy * 0.7)
#define SLOT(n) if (slot == n) return READ(n);
vec4 texel(int slot, vec2 dx, vec2 dy) {
#if SLOTS > 4
    SLOT(7) SLOT(6) SLOT(5) SLOT(4)
#endif
#if SLOTS > 2
    SLOT(3) SLOT(2)
#endif
#if SLOTS > 1
    SLOT(1)
#endif
    return READ(0);
}

void main() {
    const int cutOut = 1, silhouette = 2, solid = 3, glyph = 4;
    int kind = int(vStyle.y);
    vec4 t = texel(int(vStyle.x), dFdx(vSmoothUv), dFdy(vSmoothUv));
    float softness = max(length(vec2(dFdx(t.r), dFdy(t.r))), 0.002);
    if (kind == cutOut && t.a < 0.5) discard;
    if (kind == silhouette) t = vec4(t.a);
    if (kind == solid) t = vec4(1);
    if (kind == glyph) t = vec4(clamp((t.r - vStyle.z / 255.0) / softness + 0.5, 0.0, 1.0));
    result = t * vColour;
})";

/// A weak GPU pays for every texture that a shader might read, so there is one for 1, 2, 4 and 8 of them.
GLuint linkProgram(int slots) {
    // The #version line has to come first in a shader, before SLOTS is defined, so the fragment
    // shader's constant has none of its own.
    const std::string fragment = "#version 300 es\n#define SLOTS " + std::to_string(slots) + fragmentShader;
    const GLuint program = glCreateProgram();
    std::string log(1024, '\0');
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragment.c_str()}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion: it lives on while it is attached, and goes with the
        // program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // A shader that did not compile makes the linking fail too, so this one check covers both
    // steps.
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    GLsizei length = 0;
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), &length, log.data());
    throw Error("the graphics driver refused the shaders: " + log.substr(0, length));
}

const void* offset(std::size_t bytes) {
    // While a buffer is bound, GL takes these pointers as offsets in bytes into it.
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void setArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    // Rounds the edges and not the size, so that neighbours meet without a gap: 0 to 10.4 and 10.4
    // to 20.6 become 0 to 10 and 10 to 21.
    const auto x = static_cast<GLint>(std::lround(area.min.x));
    const auto y = static_cast<GLint>(std::lround(area.min.y));
    set(x, y, static_cast<GLsizei>(std::lround(area.max.x)) - x, static_cast<GLsizei>(std::lround(area.max.y)) - y);
}

}  // namespace

Gpu::Gpu(Assets& assets) : textures_(assets) {
    constexpr GLint units[Painter::texturesPerBatch] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (std::size_t i = 0; i < programs_.size(); ++i) {
        programs_[i] = linkProgram(1 << i);
        glUseProgram(programs_[i]);
        // Sets the program in use, hence the call before it. Each sampler reads the texture unit
        // of its own index.
        glUniform1iv(glGetUniformLocation(programs_[i], "textures"), 1 << i, units);
    }

    glGenVertexArrays(1, &vertexArray_);
    // Stays bound from here on. It remembers the index buffer and the attributes below, and each
    // attribute remembers the vertex buffer bound when it was set, so the buffers have to be bound
    // first.
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    using Vertex = Painter::Vertex;
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, colour)));
    // Not normalised, unlike the colour: a style byte of 3 reaches the shader as 3.0, while a
    // colour byte of 255 becomes 1.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, style)));
    for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);

    // Browsers complain of a sampler without a texture, even if it is not read.
    glGenTextures(1, &blank_);
    glBindTexture(GL_TEXTURE_2D, blank_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
}

Gpu::~Gpu() {
    glDeleteTextures(1, &blank_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    for (const GLuint program : programs_) glDeleteProgram(program);
}

void Gpu::draw(World& world, std::chrono::steady_clock::time_point began) {
    textures_.beginFrame(world.screenSize);
    if (world.scenes().current() != sceneDrawn_) {
        sceneDrawn_ = world.scenes().current();
        textures_.sceneBegun();
    }
    // Clearing obeys the depth mask, which the last batch of the frame before may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Clearing obeys the scissor as well, so it is enabled only after the clear, and disabled
    // again once the batches are drawn.
    glEnable(GL_SCISSOR_TEST);
    submit(composer_.paint(world));
    glDisable(GL_SCISSOR_TEST);
    textures_.endFrame(began);
}

void Gpu::submit(const Painter& painter) {
    const auto& vertices = painter.vertices();
    provideIndices(vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Painter::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // A pass of its own, so that the textures of all batches have been asked for before the first
    // of them is drawn.
    for (const Painter::Batch& batch : painter.batches()) {
        for (std::size_t slot = 0; slot < batch.slots; ++slot) {
            textures_.need(*batch.textures[slot], batch.closeUp[slot]);
        }
    }
    for (const Painter::Batch& batch : painter.batches()) {
        setArea(glViewport, batch.state.viewport);
        setArea(glScissor, batch.state.scissor);
        // The test stays enabled even for Ignore, which passes everything and writes no depth.
        glDepthFunc(batch.state.depth == Painter::Depth::Ignore ? GL_ALWAYS : GL_LEQUAL);
        glDepthMask(batch.state.depth == Painter::Depth::TestAndWrite);
        // Finds the smallest program with enough samplers: 3 slots give size 2, the program for 4,
        // and its unused sampler gets the blank texture.
        std::size_t size = 0;
        while ((1U << size) < batch.slots) ++size;
        glUseProgram(programs_[size]);
        for (std::size_t slot = 0; slot < (1U << size); ++slot) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
            glBindTexture(GL_TEXTURE_2D, batch.textures[slot] ? textures_.nameOf(*batch.textures[slot]) : blank_);
        }
        // Each quad takes six indices of four bytes, so a batch that starts at quad 10 starts at
        // byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_INT,
                       offset(batch.firstQuad * 6 * sizeof(GLuint)));
    }
    drawCalls_ = static_cast<int>(painter.batches().size());
}

void Gpu::provideIndices(std::size_t quads) {
    // The indices depend only on a quad's number, so they are rebuilt only when a frame has more
    // quads than before, and then with room to spare: 10000 quads make room for 20000.
    if (quads <= indexedQuads_) return;
    indexedQuads_ = std::max<std::size_t>(8192, quads * 2);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads_ * 4; first += 4) {
        // Two triangles share the diagonal from the first corner to the third: the second quad
        // gives 4, 5, 6 and 4, 6, 7. The Painter's vertices must therefore go around each quad in
        // order.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace trunvale
