#pragma once

#include <vector>

#include "engine/render/Bounds.h"

namespace qa {

/// Corners on one plane.
using Ring = std::vector<Vec3>;

/// The faces of one shape about its own origin, before it is placed and painted.
class Surface {
public:
    struct Polygon {
        /// Convex, and in the order that makes `NormalOf` point outward.
        Ring corners;
        /// Takes the shape's second colour: its top, or every other tile.
        bool accent = false;
    };

    /// Leaves out repeated corners, and a polygon that has no area.
    void Add(Ring corners, bool accent = false);
    /// Closes a skin over level rings of equal length, each running from +Z round towards +X, the lowest first.
    /// A ring may shrink to a line or a point, and may be concave.
    void Loft(const std::vector<Ring>& rings);
    void Transform(const Mat4& matrix);
    /// Splits every face into triangles and pushes each corner up to `distance` astray, always alike for one seed.
    void Roughen(float distance, int seed);

    Bounds GetBounds() const;
    const std::vector<Polygon>& Polygons() const { return _polygons; }

private:
    void AddCap(Ring ring, bool accent);

    std::vector<Polygon> _polygons;
};

/// As long as twice the polygon's area.
Vec3 NormalOf(const Ring& corners);

} // namespace qa
