#pragma once

#include <memory>

#include "engine/object/Math.h"

namespace qa {

class ModelPictures;

/// Draws every canvas: those of the world, then the screen's. Needs a current GL context all its life, and lasts no
/// longer than the game whose sprites it has painted.
class UiRenderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    explicit UiRenderer(ModelPictures& modelPictures);
    ~UiRenderer();

    /// Collects the frame's quads. It may have `ModelPictures` paint, which binds other framebuffers, so call it before
    /// the frame's own is bound. `worldToClip` is the camera's matrix, or null to leave the world's canvases out.
    void Prepare(Vec2 screenPixels, const Mat4* worldToClip);
    /// Draws them over the bound framebuffer, whose viewport is the whole screen.
    Statistics Draw();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace qa
