#pragma once

#include "engine/render/Mesh.h"

namespace qa {

class MeshRenderer;

/// What is done to a model's colours at one moment.
struct Look {
    bool operator==(const Look&) const = default;

    Pixel ColorOf(const Face& face) const;
    bool IsInvisible() const { return tint.a <= 0; }
    bool IsFaded() const { return tint.a < 1; }

    Color tint;
    /// Laid over the colours as thickly as its opacity says.
    Color wash{1, 1, 1, 0};
    float glow = 0;
    bool grayscale = false;
    bool castsShadow = true;
};

/// A mesh at a place, with a look: all that drawing needs of a `MeshRenderer`.
struct Drawable {
    /// `seconds` is the time by which materials pulse.
    static Drawable Of(const MeshRenderer& renderer, const Mat4& world, double seconds);

    bool operator==(const Drawable&) const = default;

    /// The box around it, after `fromWorld`.
    Bounds BoundsIn(const Mat4& fromWorld) const { return mesh.GetBounds().Transformed(fromWorld * world); }

    Mesh mesh;
    Mat4 world{1};
    Look look;
};

} // namespace qa
