/*
 * Builds a Detour mesh from a ground plan and finds walkable corners between two points on it.
 * Construction labels each polygon with its connected island and shuts off islands that are too
 * small. A path request then picks a place on the mesh for each end, both on one island, lets
 * Detour search between them, and straightens the result against the grid. The grid thus supplies
 * what the polygons do not tell: sight to points beside the mesh, and the cost of direct lines.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshBuilder.h"

namespace qa {

namespace {

constexpr std::size_t KeptMeshes = 8;
// Detour numbers its search nodes with 16 bits, and its query refuses to be set up with more than
// this.
constexpr std::size_t MaxSearchNodes = 65535;
/// An island of fewer square units is a gap behind furniture, in which a walker would be trapped.
constexpr float SmallestIsland = 0.4F;
/// How far an agent squeezes along walls and furniture between the mesh and a point beside it.
constexpr float SqueezeRange = 1;
constexpr float RangeGrowth = 4;
constexpr float FarthestRange = 1e5F;
/// Lets a straight line win against an equally good crooked one, whose cost was sampled elsewhere.
constexpr float StraightLineBonus = 1.02F;

Vec3 InSpace(Vec2 point) {
    return {point.x, 0, point.y};
}

const dtQueryFilter& CostFilter() {
    static const dtQueryFilter filter = [] {
        dtQueryFilter costs;
        // The area id of a polygon doubles as its cost: ground with id 3 costs 3 for each unit
        // walked.
        for (int cost = 1; cost <= GroundPlan::MaxCost; ++cost) {
            costs.setAreaCost(cost, static_cast<float>(cost));
        }
        return costs;
    }();
    return filter;
}

float AreaOf(const dtNavMesh& mesh, dtPolyRef id) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(id, &tile, &polygon);
    const auto corner = [&](int index) { return &tile->verts[std::size_t{3} * polygon->verts[index]]; };
    float area = 0;
    // The polygon is cut into a fan of triangles around corner 0. dtTriArea2D gives twice the
    // signed area, hence the absolute value and the half.
    for (int i = 2; i < polygon->vertCount; ++i) {
        area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i))) / 2;
    }
    return area;
}

struct PolygonList : dtPolyQuery {
    // Detour hands over its finds in batches and may call this several times in one query, so the
    // ids are appended.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* found, int count) override {
        ids.insert(ids.end(), found, found + count);
    }

    std::vector<dtPolyRef> ids;
};

} // namespace

std::shared_ptr<const NavMesh> NavMesh::Of(const GroundPlan& plan) {
    // A mesh depends on nothing but its plan, so one game cannot affect the next through this list.
    static std::vector<std::shared_ptr<const NavMesh>> recent;
    // The list runs from latest to least recently used: a hit on C turns A, B, C into C, A, B, and
    // a new mesh pushes out the last beyond eight. A mesh that is dropped lives on while a caller
    // still holds it.
    const auto kept = std::ranges::find_if(recent, [&](const auto& mesh) { return mesh->_plan == plan; });
    if (kept != recent.end()) {
        std::rotate(recent.begin(), kept, kept + 1);
    } else {
        recent.insert(recent.begin(), std::make_shared<NavMesh>(plan));
        recent.resize(std::min(recent.size(), KeptMeshes));
    }
    return recent.front();
}

NavMesh::NavMesh(const GroundPlan& plan)
    : _plan(plan), _grid(plan), _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()) {
    // The order matters: islands are flooded over the finished mesh, and their polygon count sets
    // the size of the node pool. 100 polygons give 404 nodes, and an empty mesh still gets 4.
    BuildNavMesh(_grid, plan.agentRadius, *_mesh);
    FindIslands();
    // A search needs a node for each side from which it enters a polygon.
    const std::size_t nodes = std::min((_islands.size() + 1) * 4, MaxSearchNodes);
    if (dtStatusFailed(_query->init(_mesh.get(), static_cast<int>(nodes)))) {
        throw std::runtime_error("The navigation mesh cannot be searched");
    }
}

// Defined here because the header only declares the Detour types, and a unique_ptr needs the full
// type to delete its object.
NavMesh::~NavMesh() = default;

void NavMesh::FindIslands() {
    const dtNavMesh& mesh = *_mesh;
    std::vector<PolygonId> gaps;
    for (int tileIndex = 0; tileIndex < mesh.getMaxTiles(); ++tileIndex) {
        const dtMeshTile* tile = mesh.getTile(tileIndex);
        for (int i = 0; tile->header != nullptr && i < tile->header->polyCount; ++i) {
            // A polygon that an earlier flood reached gives an empty island, which adds nothing to
            // the gaps.
            const std::vector<PolygonId> island = FloodIsland(mesh.getPolyRefBase(tile) + i);
            float area = 0;
            for (const PolygonId polygon : island) {
                area += AreaOf(mesh, polygon);
            }
            if (area < SmallestIsland) {
                gaps.insert(gaps.end(), island.begin(), island.end());
            }
        }
    }
    // Erased only now, since a gap forgotten during the loop would be flooded again from each of
    // its other polygons. Without flags a polygon fails the query filter, so queries return only
    // ids that _islands still holds.
    for (const PolygonId polygon : gaps) {
        _mesh->setPolyFlags(polygon, 0);
        _islands.erase(polygon);
    }
}

std::vector<NavMesh::PolygonId> NavMesh::FloodIsland(PolygonId first) {
    std::vector<PolygonId> island;
    const auto join = [&](PolygonId id) {
        // The label also marks the polygon as visited, so each joins once and loops in the links
        // come to an end.
        if (_islands.emplace(id, first).second) {
            island.push_back(id);
        }
    };
    join(first);
    for (std::size_t next = 0; next < island.size(); ++next) { // NOLINT(modernize-loop-convert): it grows.
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        _mesh->getTileAndPolyByRefUnsafe(island[next], &tile, &polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            join(tile->links[link].ref);
        }
    }
    return island;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
    const std::optional<Place> start = Locate(from, std::nullopt);
    // The end is sought on the island of the start, so that the two are connected; a target
    // elsewhere becomes the nearest place on this side.
    const std::optional<Place> end = start ? Locate(to, _islands.at(start->polygon)) : std::nullopt;
    if (!end) {
        return {};
    }
    std::vector<Vec2> corners = Search(*start, *end);
    CutCorners(corners);
    // Places to stand are often closer to a desk or a wall than a passer-by would come.
    const Vec2 last = corners.back();
    // IsInSight forgives a start inside an obstacle, so IsOpen has to rule out a target within
    // one.
    if (last != to && glm::distance(last, to) <= SqueezeRange && _grid.IsOpen(to) && _grid.IsInSight(to, last)) {
        corners.push_back(to);
    }
    return corners;
}

std::optional<NavMesh::Place> NavMesh::Locate(Vec2 point, std::optional<PolygonId> island) const {
    // The very nearest place may be on the other side of a wall.
    for (const Place& place : PlacesAround(point, SqueezeRange, island)) {
        if (_grid.IsInSight(point, place.point)) {
            return place;
        }
    }
    // With nothing in sight, the nearest place counts even behind an obstacle. The range grows 1,
    // 4, 16 and so on up to 65536, which keeps the common query small.
    for (float range = SqueezeRange; range < FarthestRange && !_islands.empty(); range *= RangeGrowth) {
        if (const std::vector<Place> places = PlacesAround(point, range, island); !places.empty()) {
            return places.front();
        }
    }
    return std::nullopt;
}

std::vector<NavMesh::Place> NavMesh::PlacesAround(Vec2 point, float range, std::optional<PolygonId> island) const {
    const Vec3 center = InSpace(point);
    PolygonList found;
    _query->queryPolygons(glm::value_ptr(center), glm::value_ptr(Vec3(range)), &CostFilter(), &found);
    std::vector<Place> places;
    for (const PolygonId polygon : found.ids) {
        Vec3 nearest = center;
        _query->closestPointOnPolyBoundary(polygon, glm::value_ptr(center), glm::value_ptr(nearest));
        // The query goes by a box, whose corners lie farther off than the range: about 1.41 for a
        // range of 1. For a point inside the polygon, Detour returns the point itself, at distance
        // 0.
        if (glm::distance(center, nearest) <= range && (!island || _islands.at(polygon) == *island)) {
            places.push_back({polygon, OnGround(nearest)});
        }
    }
    std::ranges::stable_sort(places, {}, [&](const Place& place) { return glm::distance(place.point, point); });
    return places;
}

std::vector<Vec2> NavMesh::Search(const Place& start, const Place& end) const {
    const Vec3 from = InSpace(start.point);
    const Vec3 to = InSpace(end.point);
    // A route enters no polygon twice, so the number of polygons left is room enough.
    std::vector<PolygonId> corridor(_islands.size());
    int length = 0;
    _query->findPath(start.polygon, end.polygon, glm::value_ptr(from), glm::value_ptr(to), &CostFilter(),
                     corridor.data(), &length, static_cast<int>(corridor.size()));

    // Holds both ends and a turn at each crossing between polygons; the extra two also keep
    // front() valid when the corridor is empty.
    std::vector<Vec3> points(length + 2);
    int count = 0;
    _query->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), corridor.data(), length,
                             glm::value_ptr(points.front()), nullptr, nullptr, &count, static_cast<int>(points.size()));
    std::vector<Vec2> corners{start.point};
    // Point 0 repeats the start, which is already in the list. FindPath relies on the list never
    // being empty when it calls back().
    for (int i = 1; i < count; ++i) {
        corners.push_back(OnGround(points[i]));
    }
    return corners;
}

/// The search bends its way round the corners of polygons even in the open, where nobody would.
void NavMesh::CutCorners(std::vector<Vec2>& corners) const {
    // The first and last corners always stay. After a removal the index stands still, so the next
    // corner is tried against the same predecessor. The cost check keeps detours round dear
    // ground: legs that cost 10 together give way to a direct line of up to 10.2, but not to one
    // of 24. Room is checked first, because LineCost takes obstacles for free ground.
    for (std::size_t i = 1; i + 1 < corners.size();) {
        const Vec2 before = corners[i - 1];
        const Vec2 after = corners[i + 1];
        if (_grid.IsRoomy(before, after) &&
            _grid.LineCost(before, after) <=
                (_grid.LineCost(before, corners[i]) + _grid.LineCost(corners[i], after)) * StraightLineBonus) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

} // namespace qa
