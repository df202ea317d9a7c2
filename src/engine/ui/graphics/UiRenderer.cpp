/*
 * Draws the UI's quads with GL in two steps. `Prepare` has the canvases fill the draw list, and
 * `Draw` then uploads new atlas texels and the quads' corners, and issues one call per batch.
 * `Prepare` has to come first, since `Draw` reads the list and screen size it left in `State`.
 * Textures persist between frames, so a patch is sent once, while the corners are sent on each
 * draw.
 */
#include "engine/ui/graphics/UiRenderer.h"

#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/gl/Shader.h"
#include "engine/ui/graphics/CanvasPainter.h"
#include "engine/ui/graphics/DrawList.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "engine/ui/graphics/UiShader.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace qa {

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr int TrianglesPerQuad = 2;
constexpr int SpriteUnit = 0;
constexpr int GlyphUnit = 1;

/// GL takes an offset into a buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// The storage is immutable: its size and level count are fixed here, and later uploads replace
// parts of it. The texture stays bound to the active unit.
GlTexture MakeTexture(GLenum format, int side, int levels) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Locations are numbered by the order of the calls, so this order must match the
// `layout(location)` numbers of `UiVertexShader`. The vertex array and vertex buffer must be bound
// beforehand.
void DescribeVertex() {
    GLuint location = 0;
    const auto attribute = [&](int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offset));
    };
    attribute(4, offsetof(UiVertex, place));
    attribute(2, offsetof(UiVertex, uv));
    attribute(4, offsetof(UiVertex, color));
    attribute(4, offsetof(UiVertex, look));
    attribute(4, offsetof(UiVertex, shape));
    attribute(4, offsetof(UiVertex, radii));
    attribute(4, offsetof(UiVertex, borderColor));
    attribute(4, offsetof(UiVertex, clip));
    attribute(4, offsetof(UiVertex, clipRadii));
}

} // namespace

struct UiRenderer::State {
    explicit State(ModelPictures& models) : sprites(&models) {}

    void UploadPatches();
    void UploadQuads();

    SpriteAtlas sprites;
    GlyphAtlas glyphs;
    // Declared after both atlases because it is built from them, and members are initialized in
    // order of declaration.
    DrawList list{sprites, glyphs};
    Vec2 screenPixels{1};

    Shader shader{"UI", UiVertexShader, UiFragmentShader};
    Shader flatShader{"flat UI", UiVertexShader, UiFlatFragmentShader};
    GlTexture glyphTexture = MakeTexture(GL_R8, GlyphAtlas::Size, 1);
    std::vector<GlTexture> pages;
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    // How many corners the index buffer covers; it never shrinks.
    std::size_t indexedCorners = 0;
};

void UiRenderer::State::UploadPatches() {
    // By default GL expects each row to start at a multiple of 4 bytes. Glyph texels take one
    // byte, so a row of 13 would be read as 16 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0 + GlyphUnit);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    for (const auto& [place, field] : glyphs.TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, field.size.x, field.size.y, GL_RED, GL_UNSIGNED_BYTE,
                        field.texels.data());
    }
    // Switched before any page is made or bound, or the page would displace the glyph texture from
    // its unit. `Draw` also relies on this unit still being active when it binds pages.
    glActiveTexture(GL_TEXTURE0 + SpriteUnit);
    // There is a page before the first sprite, or a software renderer would compile the shader once more for it.
    while (std::ssize(pages) < std::max(sprites.PageCount(), 1)) {
        pages.push_back(MakeTexture(GL_RGBA8, SpriteAtlas::PageSize, SpriteAtlas::MipLevels));
    }
    for (const SpriteAtlas::Patch& patch : sprites.TakePatches()) {
        glBindTexture(GL_TEXTURE_2D, pages[patch.page]);
        glTexSubImage2D(GL_TEXTURE_2D, patch.level, patch.place.x, patch.place.y, patch.size.x, patch.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.texels.data());
    }
}

void UiRenderer::State::UploadQuads() {
    const std::span corners(list.Vertices());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), GL_STREAM_DRAW);
    // The index pattern is the same whatever the quads show, so it is rebuilt only when there are
    // more corners than ever before.
    if (corners.size() <= indexedCorners) {
        return;
    }
    // Room for twice the need makes rebuilding rare. At four corners a quad, 400 corners give
    // indices for 800, which is 200 quads or 1200 indices.
    indexedCorners = 2 * corners.size();
    std::vector<GLuint> all;
    for (GLuint first = 0; first < indexedCorners; first += DrawList::CornersPerQuad) {
        for (const GLuint corner : QuadIndices) {
            all.push_back(first + corner);
        }
    }
    // No bind is needed: the index buffer's binding is part of the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(all).size_bytes()), all.data(),
                 GL_STATIC_DRAW);
}

UiRenderer::UiRenderer(ModelPictures& modelPictures) : _state(std::make_unique<State>(modelPictures)) {
    glBindVertexArray(_state->vertexArray);
    // The vertex array does not record this binding itself; each attribute pointer captures it, so
    // it must precede `DescribeVertex`.
    glBindBuffer(GL_ARRAY_BUFFER, _state->vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _state->indices);
    DescribeVertex();
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Prepare(Vec2 screenPixels, const Mat4* worldToClip) {
    _state->screenPixels = screenPixels;
    PaintCanvases(_state->list, screenPixels, worldToClip);
}

UiRenderer::Statistics UiRenderer::Draw() {
    State& state = *_state;
    // Atlas patches are not taken here, so they stay queued until a frame that has something to
    // draw.
    if (state.list.Batches().empty()) {
        return {};
    }
    state.UploadPatches();
    state.UploadQuads();
    state.flatShader.Use();
    state.flatShader.Set("screenPixels", state.screenPixels);
    state.shader.Use();
    state.shader.Set("screenPixels", state.screenPixels);
    state.shader.Set("sprites", SpriteUnit);
    state.shader.Set("glyphs", GlyphUnit);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colors are premultiplied by alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Statistics statistics;
    for (const DrawList::Batch& batch : state.list.Batches()) {
        (batch.isFlat ? state.flatShader : state.shader).Use();
        // A batch with a negative page gets page 0, which `UploadPatches` has made even when there
        // are no sprites.
        glBindTexture(GL_TEXTURE_2D, state.pages[std::max(batch.page, 0)]);
        // The offset is in bytes: six indices of 4 bytes make 24 a quad, so quad 10 starts at 240.
        glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<int>(QuadIndices.size()), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstQuad * sizeof(QuadIndices)));
        ++statistics.drawCalls;
        statistics.triangles += batch.quadCount * TrianglesPerQuad;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return statistics;
}

} // namespace qa
