#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"

namespace qa {

/// A flat, convex polygon of one colour.
struct Face {
    Vec3 normal{0};
    Pixel color{0};
    std::uint32_t firstCorner = 0;
    std::uint8_t cornerCount = 0;
    std::uint8_t glow = 0; ///< From 0, lit by the sun, to 255, shining by itself.
    bool castsShadow = true;

    bool IsGlass() const { return color.a < UINT8_MAX; }
};

/// The surface of a model.
struct Geometry {
    std::vector<Face> faces;
    std::vector<Vec3> corners;
    Bounds bounds;
    bool hasGlass = false;

    std::span<const Vec3> CornersOf(const Face& face) const { return {&corners[face.firstCorner], face.cornerCount}; }
};

/// `cross(b - a, c - a)` points outward.
using Triangle = std::array<Vec3, 3>;

/// A model ready to be drawn, or none. It never changes and is cheap to copy; models written alike are one mesh.
/// It is a record made of shapes, so `fields("variant", _meshes)` reads a list of `<variant use="Desk" level="2"/>`.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::shared_ptr<const Geometry> geometry) : _geometry(std::move(geometry)) {}

    void Describe(Fields& fields);

    /// False for a model without shapes.
    explicit operator bool() const { return _geometry != nullptr; }
    bool operator==(const Mesh&) const = default;

    /// These three are empty when there is no mesh.
    const Geometry& GetGeometry() const;
    const Bounds& GetBounds() const { return GetGeometry().bounds; }
    std::vector<Triangle> Triangles() const;

private:
    std::shared_ptr<const Geometry> _geometry;
};

void LoadBody(Body shapes, std::shared_ptr<const Geometry>& geometry);

} // namespace qa
