#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/world/InstanceBatches.h"
#include "engine/render/world/ShadowMap.h"

namespace qa {

/// How the world is seen in one frame.
struct Shot {
    View view;
    Light light;
    Color background;
    /// Shadows show on things up to this height, and higher wherever the shadow map happens to reach.
    float tallest = 1.5F;
};

/// Draws meshes with light and shadow: solid ones, then faded ones, glass and copies.
class WorldPass {
public:
    explicit WorldPass(const RenderQuality& quality);

    /// These two are told what there is before each `Draw`.
    MergedWorld& World() { return _world; }
    InstanceBatches& Instances() { return _instances; }

    /// Leaves the target's flat picture bound, and depth testing off.
    FrameStats Draw(const Shot& shot, const RenderTarget& target);

private:
    /// Fills the batches of this frame.
    void Gather(const View& view);
    void Prepare(const Shader& shader, const Shot& shot) const;
    void DrawTranslucent(const Shot& shot, FrameStats& stats);

    MergedWorld _world;
    InstanceBatches _instances;
    ShadowMap _shadows;
    Shader _shader;
    Shader _instancingShader;
    Batch _solid;
    Batch _faded;
    Batch _glass;
};

} // namespace qa
