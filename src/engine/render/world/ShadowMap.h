#pragma once

#include "engine/render/RenderQuality.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/world/MergedWorld.h"

namespace qa {

/// How high the highest thing is along each sun ray that the camera sees. It is laid out as the shadows fall on the
/// ground, upright on the screen, so that no texel is wasted and level floors never shade themselves.
/// The shadows of merged things are kept from frame to frame; those of loose things are drawn over a copy.
class ShadowMap {
public:
    explicit ShadowMap(const RenderQuality& quality);

    /// Binds its own framebuffers. `tallest` is the greatest height at which a shadow must show.
    void Update(const MergedWorld& world, const View& view, Vec3 toSun, float tallest, FrameStats& stats);
    /// Gives the shader in use its `shadow...` uniforms.
    void Apply(const Shader& shader) const;

private:
    struct Layer {
        explicit Layer(PixelSize size);

        GlTexture depth;
        GlFramebuffer framebuffer;
    };

    /// Moves the covered area if it does not suit `needed`, and says whether it did.
    bool Cover(const Bounds& needed);
    void DrawCasters(const std::vector<const Drawable*>& casters, Vec3 toSun, FrameStats& stats);

    RenderQuality _quality;
    Shader _shader;
    Layer _kept;
    Layer _current;
    Batch _batch;
    /// From the world to where a point's shadow falls (across and up the screen) and how low the point is.
    Mat4 _cast{0};
    Bounds _area;
};

} // namespace qa
