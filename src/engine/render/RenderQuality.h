#pragma once

#include "engine/render/Picture.h"

namespace qa {

/// How much work goes into each pixel.
struct RenderQuality {
    /// The best that the current GL context draws at speed. Throws when there is no context.
    static RenderQuality Detect();
    static RenderQuality Best();

    int samples = 4;
    PixelSize shadowMapSize{0};
    /// A shadow's edge is smoothed over this many filtered samples, squared.
    int shadowTaps = 1;
};

/// The work of one frame.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Those of `triangles` that went into the shadows of loose things.
    int looseShadowTriangles = 0;
    /// Drawn besides, in one call, by the odd frame that renews the kept shadows of what stands still.
    int keptShadowTriangles = 0;
};

} // namespace qa
