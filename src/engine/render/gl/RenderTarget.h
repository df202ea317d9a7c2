#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlObject.h"

namespace qa {

/// A picture in the making. Solid things are drawn with depth and several samples to a pixel, then flattened into plain
/// pixels that can be drawn over, shown and read.
class RenderTarget {
public:
    /// Throws when the driver cannot make one of that size.
    RenderTarget(PixelSize size, int samples);

    PixelSize Size() const { return _size; }

    /// Binds the deep picture and clears it. `background` has its opacity multiplied in, as all that is drawn.
    void BeginDeep(Color background) const;
    /// Smooths the deep picture into the flat one, and binds that.
    void Flatten() const;
    /// Binds the flat picture and clears it, for a frame with nothing solid.
    void BeginFlat(Color background) const;

    void CopyToWindow() const;
    Picture Read() const;

private:
    void Begin(const GlFramebuffer& framebuffer, Color background) const;

    PixelSize _size;
    GlRenderbuffer _deepColor;
    GlRenderbuffer _depth;
    GlRenderbuffer _flatColor;
    GlFramebuffer _deep;
    GlFramebuffer _flat;
};

} // namespace qa
