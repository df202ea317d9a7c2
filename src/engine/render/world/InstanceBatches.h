#pragma once

#include <map>

#include "engine/render/InstancedMeshes.h"
#include "engine/render/View.h"
#include "engine/render/world/Batch.h"

namespace qa {

/// Draws all copies of a mesh in one call, whichever components they come from.
class InstanceBatches {
public:
    /// Takes the copies that are in view.
    void Add(const InstancedMeshes& source, const View& view);
    /// Draws what was added, far copies first, and forgets it. The instancing shader must be in use.
    void Draw(const View& view, FrameStats& stats);

private:
    struct Group {
        explicit Group(const Mesh& shown);

        Mesh mesh; ///< Keeps the group's key from being used again.
        Batch batch;
        GlBuffer buffer;
        std::vector<MeshInstance> instances;
    };

    std::map<const Geometry*, Group> _groups;
};

} // namespace qa
