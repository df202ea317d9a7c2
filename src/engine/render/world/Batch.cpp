/*
 * Collects the faces of many meshes as one list of world-space triangles, so that GL can draw them
 * with a single call. `Add` filters and transforms faces into vectors in main memory, `Upload`
 * moves these to GL buffers and empties them, and `Draw` sees only what was last uploaded. A batch
 * can therefore be uploaded once and drawn many times, or be filled anew for each frame.
 */
#include "engine/render/world/Batch.h"

#include <GLES3/gl3.h>

#include "engine/render/RenderQuality.h"
#include "engine/render/gl/Buffers.h"

namespace qa {

namespace {

/// Carries normals along with `world`, also when that mirrors or flattens; it does not keep their length.
glm::mat3 NormalMatrix(const Mat4& world) {
    const glm::mat3 axes(world);
    // The cofactors equal the determinant times the inverse transpose but need no division, so a
    // flattened matrix works too. Mirroring x gives cofactors (1, -1, -1) on the diagonal and a
    // negative determinant; negated they are (-1, 1, 1), which turns only the x of a normal.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return glm::dot(axes[0], cofactors[0]) < 0 ? -cofactors : cofactors;
}

bool IsWanted(const Face& face, Faces faces) {
    return faces == Faces::ShadowCasting ? face.castsShadow
                                         : faces == Faces::All || face.IsGlass() == (faces == Faces::Glass);
}

} // namespace

Batch::Batch() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // GL keeps the index buffer binding in the bound vertex array, so `Bind` has to come first
    // here and in `Upload`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normalAndGlow));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Batch::Add(const Drawable& drawable, Faces faces, Vec3 toViewer) {
    const Geometry& geometry = drawable.mesh.GetGeometry();
    const glm::mat3 normalMatrix = NormalMatrix(drawable.world);
    // A vector times a matrix uses the transpose, so one product here lets each face be tested in
    // mesh space, without transforming its normal first.
    const Vec3 localToViewer = toViewer * normalMatrix;
    const bool takesBackFaces = toViewer == Vec3(0);
    for (const Face& face : geometry.faces) {
        if ((!takesBackFaces && glm::dot(face.normal, localToViewer) <= 0) || !IsWanted(face, faces)) {
            continue;
        }
        Vertex vertex{};
        if (faces != Faces::ShadowCasting) {
            const Vec3 normal = normalMatrix * face.normal;
            // A flattening matrix can turn a normal into zero; the lower limit avoids dividing by
            // that.
            const float length = std::max(glm::length(normal), std::numeric_limits<float>::min());
            const float glow = std::max(static_cast<float>(face.glow) / UINT8_MAX, drawable.look.glow);
            vertex.normalAndGlow = Vec4(normal / length, glow) * float{INT8_MAX};
            vertex.color = drawable.look.ColorOf(face);
        }
        AddPolygon(geometry.CornersOf(face), drawable.world, vertex);
    }
}

void Batch::AddPolygon(std::span<const Vec3> corners, const Mat4& world, Vertex vertex) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vec3 corner : corners) {
        vertex.position = Vec3(world * Vec4(corner, 1));
        _vertices.push_back(vertex);
    }
    // A fan around the first corner, right for convex polygons only: five corners give (0,1,2),
    // (0,2,3) and (0,3,4), and fewer than three give nothing.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        _indices.push_back(first);
        _indices.push_back(first + i - 1);
        _indices.push_back(first + i);
    }
}

void Batch::Upload() {
    Bind();
    FillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
    _uploadedIndices = static_cast<int>(_indices.size());
    _vertices.clear();
    _indices.clear();
}

void Batch::Trim() {
    _vertices.shrink_to_fit();
    _indices.shrink_to_fit();
}

void Batch::Bind() const {
    glBindVertexArray(_layout);
}

void Batch::Draw(FrameStats& stats, int instances) const {
    if (_uploadedIndices > 0) {
        Bind();
        glDrawElementsInstanced(GL_TRIANGLES, _uploadedIndices, GL_UNSIGNED_INT, nullptr, instances);
        ++stats.drawCalls;
        stats.triangles += _uploadedIndices / 3 * instances;
    }
}

} // namespace qa
