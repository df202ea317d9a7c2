#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/navigation/GroundGrid.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace qa {

/// The polygons on which one type of agent moves, and the search for ways across them. Main thread only.
class NavMesh {
public:
    /// The mesh of that plan. The last few are kept, so loading a level again builds nothing.
    static std::shared_ptr<const NavMesh> Of(const GroundPlan& plan);

    explicit NavMesh(const GroundPlan& plan);
    ~NavMesh();

    /// How far the point is outside the mesh's bounds.
    float DistanceTo(Vec2 point) const { return _grid.DistanceTo(point); }
    /// The corners from where `from` gets on the mesh to `to`, or as near as one can get. Empty when there is no
    /// ground.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    using PolygonId = unsigned int;

    struct Place {
        PolygonId polygon = 0;
        Vec2 point{0};
    };

    void FindIslands();
    std::vector<PolygonId> FloodIsland(PolygonId first);
    /// The best place to get on or off the mesh for that point, on the given island or on any.
    std::optional<Place> Locate(Vec2 point, std::optional<PolygonId> island) const;
    /// Nearest first.
    std::vector<Place> PlacesAround(Vec2 point, float range, std::optional<PolygonId> island) const;
    std::vector<Vec2> Search(const Place& start, const Place& end) const;
    void CutCorners(std::vector<Vec2>& corners) const;

    GroundPlan _plan;
    GroundGrid _grid;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    /// For each polygon, the first polygon of the connected piece that it belongs to.
    std::unordered_map<PolygonId, PolygonId> _islands;
};

} // namespace qa
