#pragma once

#include <vector>

#include "engine/render/gl/GlObject.h"
#include "engine/render/world/Drawable.h"

namespace qa {

struct FrameStats;

/// Which faces of a mesh are wanted.
enum class Faces { All, Solid, Glass, ShadowCasting };

/// The faces of any number of meshes, moved to their places in the world and drawn in one call.
class Batch {
public:
    /// The attributes from this one on are free for instances.
    static constexpr unsigned FirstFreeAttribute = 3;

    Batch();

    /// Takes only the faces turned towards `toViewer`, about half of them; for a zero vector, all.
    void Add(const Drawable& drawable, Faces faces, Vec3 toViewer);
    /// Hands what was added to GL in place of what it held, and starts afresh.
    void Upload();
    /// Frees the memory that a batch which is filled again and again would keep.
    void Trim();

    void Bind() const;
    /// Draws what was last uploaded.
    void Draw(FrameStats& stats, int instances = 1) const;

private:
    struct Vertex {
        Vec3 position;
        glm::i8vec4 normalAndGlow;
        Pixel color;
    };

    void AddPolygon(std::span<const Vec3> corners, const Mat4& world, Vertex vertex);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    int _uploadedIndices = 0;
};

} // namespace qa
