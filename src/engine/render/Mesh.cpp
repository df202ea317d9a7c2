/*
 * Gets a mesh's geometry from the shared builder and gives it out whole or as triangles.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Meshes.h"

namespace qa {

void Mesh::Describe(Fields& fields) {
    fields.Rest(_geometry);
}

const Geometry& Mesh::GetGeometry() const {
    // One shared empty geometry lets callers skip a null check.
    static const Geometry none;
    return _geometry ? *_geometry : none;
}

std::vector<Triangle> Mesh::Triangles() const {
    const Geometry& geometry = GetGeometry();
    std::vector<Triangle> triangles;
    for (const Face& face : geometry.faces) {
        const std::span<const Vec3> corners = geometry.CornersOf(face);
        // A fan around the first corner: four corners give 0-1-2 and 0-2-3. It relies on faces
        // being convex.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            triangles.push_back({corners[0], corners[i - 1], corners[i]});
        }
    }
    return triangles;
}

void LoadBody(Body shapes, std::shared_ptr<const Geometry>& geometry) {
    geometry = Resolve<Meshes>().Build(shapes);
}

} // namespace qa
