#include "platform/render/Gpu.h"

#include <GLES3/gl3.h>

#include <memory>

#include "platform/files/Assets.h"
#include "platform/scene/World.h"

#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace trunvale {
namespace {

constexpr std::size_t textureBudget = std::size_t{128} << 20;
// The baker leaves room between the pictures for this many halvings.
constexpr int mipLevels = 3;
constexpr Colour backdrop = Colour::hex(0x3A1437);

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

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2D textures[8];
centroid in vec2 vUv;
in vec2 vSmoothUv;
flat in vec4 vColour;
flat in vec4 vStyle;
out vec4 result;

// Samplers can only be indexed by constants. The gradients are shortened a little, which keeps the ink lines crisp.
#define SLOT(n) if (slot == n) return textureGrad(textures[n], vUv, dx * 0.7, dy * 0.7);
vec4 texel(int slot, vec2 dx, vec2 dy) {
    SLOT(0) SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6) SLOT(7)
    return vec4(0);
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

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    std::string log(1024, '\0');
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    GLsizei length = 0;
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), &length, log.data());
    throw Error("the graphics driver refused the shaders: " + log.substr(0, length));
}

const void* offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void setArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    const auto x = static_cast<GLint>(std::lround(area.min.x));
    const auto y = static_cast<GLint>(std::lround(area.min.y));
    set(x, y, static_cast<GLsizei>(std::lround(area.max.x)) - x, static_cast<GLsizei>(std::lround(area.max.y)) - y);
}

}  // namespace

Gpu::Gpu(Assets& assets) : assets_(assets), program_(linkProgram()) {
    glUseProgram(program_);
    constexpr GLint units[Painter::texturesPerBatch] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(glGetUniformLocation(program_, "textures"), std::size(units), units);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    using Vertex = Painter::Vertex;
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, colour)));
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
    for (const auto& [texture, resident] : textures_) glDeleteTextures(1, &resident.name);
    glDeleteTextures(1, &blank_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void Gpu::draw(World& world) {
    ++frame_;
    glDepthMask(GL_TRUE);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    submit(composer_.paint(world));
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::submit(const Painter& painter) {
    const auto& vertices = painter.vertices();
    provideIndices(vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Painter::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    for (const Painter::Batch& batch : painter.batches()) {
        setArea(glViewport, batch.state.viewport);
        setArea(glScissor, batch.state.scissor);
        glDepthFunc(batch.state.depth == Painter::Depth::Ignore ? GL_ALWAYS : GL_LEQUAL);
        glDepthMask(batch.state.depth == Painter::Depth::TestAndWrite);
        for (std::size_t slot = 0; slot < batch.textures.size(); ++slot) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
            glBindTexture(GL_TEXTURE_2D, batch.textures[slot] ? nameOf(*batch.textures[slot]) : blank_);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_INT,
                       offset(batch.firstQuad * 6 * sizeof(GLuint)));
    }
    drawCalls_ = static_cast<int>(painter.batches().size());
}

void Gpu::provideIndices(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    indexedQuads_ = std::max<std::size_t>(8192, quads * 2);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads_ * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

unsigned Gpu::nameOf(const Texture& texture) {
    auto found = textures_.find(&texture);
    if (found == textures_.end()) found = textures_.emplace(&texture, upload(texture)).first;
    found->second.lastUse = frame_;
    return found->second.name;
}

Gpu::Resident Gpu::upload(const Texture& texture) {
    const std::string png = assets_.read(texture.path);
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw Error("assets/" + texture.path + ": " + stbi_failure_reason());

    Resident resident;
    for (int level = 0; level < mipLevels; ++level)
        resident.bytes += std::size_t{4} * (width >> level) * (height >> level);
    makeRoom(resident.bytes);
    textureBytes_ += resident.bytes;
    glGenTextures(1, &resident.name);
    glBindTexture(GL_TEXTURE_2D, resident.name);
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, GL_RGBA8, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return resident;
}

void Gpu::makeRoom(std::size_t bytes) {
    while (textureBytes_ + bytes > textureBudget) {
        const auto oldest = std::min_element(textures_.begin(), textures_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        // What is on the screen stays, whatever the budget.
        if (oldest == textures_.end() || oldest->second.lastUse + 1 >= frame_) return;
        glDeleteTextures(1, &oldest->second.name);
        textureBytes_ -= oldest->second.bytes;
        textures_.erase(oldest);
    }
}

}  // namespace trunvale
