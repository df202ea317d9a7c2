#pragma once

#include <memory>

#include "engine/render/RenderQuality.h"

namespace qa {

/// Draws the running game: the world, then the UI. It only reads the scene. A GL ES 3.0 context must be current from
/// its construction to its destruction, and it lasts no longer than the game that it draws.
class Renderer {
public:
    /// Throws, with one clear line, when there is no context or a shader fails.
    explicit Renderer(const RenderQuality& quality = RenderQuality::Detect());
    ~Renderer();

    /// Draws a frame of the `Screen`'s pixel size, out of sight.
    void Draw();
    /// Copies the last frame into the window, ready for the swap.
    void Present();
    /// The last frame.
    Picture Screenshot() const;
    /// Waits until the last frame is really drawn; for measuring.
    static void Finish();
    const FrameStats& Stats() const { return _stats; }

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
    FrameStats _stats;
};

} // namespace qa
