/*
 * Gathers copies by the geometry they share and draws each group with one instanced call. `Draw`
 * empties the lists of copies but keeps the groups, so a mesh's own vertices are uploaded once,
 * when its group is made.
 */
#include "engine/render/world/InstanceBatches.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gl/Buffers.h"

namespace qa {

InstanceBatches::Group::Group(const Mesh& shown) : mesh(shown) {
    // Each copy has its own rotation, so no face can be left out beforehand.
    batch.Add({mesh}, Faces::All, Vec3(0));
    batch.Upload();
    // `Upload` has bound the batch's vertex array, which records the attributes described below.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The four columns of the matrix, then the colour.
    for (unsigned i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        DescribeAttribute(Batch::FirstFreeAttribute + i, 4, GL_FLOAT, sizeof(MeshInstance), i * sizeof(Vec4));
        // Moves on once per copy instead of once per vertex.
        glVertexAttribDivisor(Batch::FirstFreeAttribute + i, 1);
    }
}

void InstanceBatches::Add(const InstancedMeshes& source, const View& view) {
    const Mesh& mesh = source.GetMesh();
    const Mat4 turn = view.Turn();
    const Bounds visible = view.TurnedBounds();
    for (const MeshInstance& instance : source.Instances()) {
        if (instance.color.a > 0 && mesh.GetBounds().Transformed(turn * instance.world).OverlapsFlat(visible)) {
            // Builds a group, with its GL objects, only if the geometry is new.
            _groups.try_emplace(&mesh.GetGeometry(), mesh).first->second.instances.push_back(instance);
        }
    }
}

void InstanceBatches::Draw(const View& view, FrameStats& stats) {
    const auto depthOf = [forward = view.Forward()](const MeshInstance& instance) {
        return glm::dot(Vec3(instance.world[3]), forward);
    };
    for (auto& [geometry, group] : _groups) {
        if (!group.instances.empty()) {
            std::ranges::sort(group.instances, std::greater(), depthOf);
            FillBuffer(GL_ARRAY_BUFFER, group.buffer, group.instances);
            group.batch.Draw(stats, static_cast<int>(group.instances.size()));
            group.instances.clear();
        }
    }
}

} // namespace qa
