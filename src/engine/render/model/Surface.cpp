/*
 * Collects the flat polygons of a shape and keeps them fit to draw. Polygons enter through `Add`,
 * which removes doubled corners and drops what has no area, so the lofting code need not treat
 * tips and folded edges apart. The order of the corners tells which side faces out, and reversing
 * it flips the polygon. `Transform` and `Roughen` take the whole list out and add each polygon
 * again, so the same checks hold after a change.
 */
#include "engine/render/model/Surface.h"

#include <algorithm>
#include <utility>

#include "engine/object/Numbers.h"
#include "engine/object/Rng.h"

namespace qa {

namespace {

constexpr float Tolerance = 1e-5F;
// Held against lengths of cross products, which are twice the area of the triangle.
constexpr float SmallestArea = 1e-9F;

// Only neighbors are compared, the last with the first included: A, A, B, C, A becomes A, B, C.
void DropRepeatedCorners(Ring& corners) {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < Tolerance; };
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (corners.size() > 1 && same(corners.front(), corners.back())) {
        corners.pop_back();
    }
}

/// Above 0 where the way from `a` over `b` to `c` bends as a convex polygon of that normal does.
float Bend(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - b), normal);
}

Ring CornerAt(const Ring& ring, std::size_t index) {
    // The corner before, the corner itself and the one after, wrapping at the ends. Adding the
    // size before taking 1 keeps the unsigned index from going below 0.
    return {ring[(index + ring.size() - 1) % ring.size()], ring[index], ring[(index + 1) % ring.size()]};
}

bool IsConvex(const Ring& ring, Vec3 normal) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Ring corner = CornerAt(ring, i);
        // The small allowance lets straight runs pass as convex despite rounding.
        if (Bend(corner[0], corner[1], corner[2], normal) < -SmallestArea) {
            return false;
        }
    }
    return true;
}

/// A corner that can be cut off without cutting anything else.
std::optional<std::size_t> FindEar(const Ring& ring, Vec3 normal) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Ring ear = CornerAt(ring, i);
        const auto isInside = [&](Vec3 point) {
            // The ear's own corners do not count as inside, nor do others at exactly the same
            // place. A point on the ear's edge does count.
            return std::ranges::find(ear, point) == ear.end() && Bend(ear[0], ear[1], point, normal) >= 0 &&
                   Bend(ear[1], ear[2], point, normal) >= 0 && Bend(ear[2], ear[0], point, normal) >= 0;
        };
        if (Bend(ear[0], ear[1], ear[2], normal) > 0 && std::ranges::none_of(ring, isInside)) {
            return i;
        }
    }
    return std::nullopt;
}

/// Depends on the place alone, so that faces which share a corner stay joined.
Vec3 Stray(Vec3 corner, int seed) {
    constexpr float CellsPerUnit = 997;
    Rng rng(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Each coordinate is rounded to a grid and mixed into the state left by the one before, so
        // x, y and z are not interchangeable.
        rng = Rng(rng.Next() + RoundToInt(corner[axis] * CellsPerUnit));
    }
    return {rng.Range(-1.0F, 1.0F), rng.Range(-1.0F, 1.0F), rng.Range(-1.0F, 1.0F)};
}

} // namespace

Vec3 NormalOf(const Ring& corners) {
    Vec3 normal(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // A fan of triangles from the first corner. Its length is twice the area, so a unit square
        // gives 2. Parts that turn the other way subtract, so it holds for flat concave rings too.
        // Fewer than three corners give 0.
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return normal;
}

void Surface::Add(Ring corners, bool accent) {
    DropRepeatedCorners(corners);
    if (glm::length(NormalOf(corners)) > SmallestArea) {
        _polygons.push_back({std::move(corners), accent});
    }
}

// Needs at least one ring, and all rings with the same number of corners, as corners are joined by
// index.
void Surface::Loft(const std::vector<Ring>& rings) {
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& below = rings[level - 1];
        const Ring& above = rings[level];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            Add({below[i], below[next], above[next], above[i]});
        }
    }
    // Reversed to face down. Only the top cap is marked as accent, so `color2` paints the top of a
    // lofted shape.
    AddCap(Ring(rings.front().rbegin(), rings.front().rend()), false);
    AddCap(rings.back(), true);
}

void Surface::AddCap(Ring ring, bool accent) {
    DropRepeatedCorners(ring);
    // For a level ring this is straight up or down with length 1, which gives the bends below a
    // plain scale.
    const Vec3 normal = glm::sign(NormalOf(ring));
    // Caps can be concave, as an extruded outline may be. Triangles are cut off until the rest is
    // convex; each pass takes one corner, so the loop ends. A cap shrunk to a point passes as
    // convex, and `Add` drops it.
    while (!IsConvex(ring, normal)) {
        const std::optional<std::size_t> ear = FindEar(ring, normal);
        if (!ear) {
            break;
        }
        Add(CornerAt(ring, *ear), accent);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    Add(std::move(ring), accent);
}

void Surface::Transform(const Mat4& matrix) {
    // A mirroring matrix reverses the sense of the corners, and without the turn below the faces
    // would point inward.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    // Emptying the list first lets `Add` fill it again, leaving out polygons that the matrix
    // squashed flat.
    for (Polygon& polygon : std::exchange(_polygons, {})) {
        for (Vec3& corner : polygon.corners) {
            corner = Vec3(matrix * Vec4(corner, 1));
        }
        if (mirrors) {
            std::ranges::reverse(polygon.corners);
        }
        Add(std::move(polygon.corners), polygon.accent);
    }
}

void Surface::Roughen(float distance, int seed) {
    for (Polygon& polygon : std::exchange(_polygons, {})) {
        Ring& corners = polygon.corners;
        for (Vec3& corner : corners) {
            corner += Stray(corner, seed) * distance;
        }
        for (std::size_t i = 2; i < corners.size(); ++i) {
            // Moved corners no longer lie in one plane, so each polygon is split into triangles: a
            // quad becomes two.
            Add({corners[0], corners[i - 1], corners[i]}, polygon.accent);
        }
    }
}

Bounds Surface::GetBounds() const {
    Bounds bounds;
    for (const Polygon& polygon : _polygons) {
        for (const Vec3 corner : polygon.corners) {
            bounds.Include(corner);
        }
    }
    return bounds;
}

} // namespace qa
