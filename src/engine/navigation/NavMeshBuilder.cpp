/*
 * Turns the ground grid into a Detour mesh, one tile of 64 by 64 cells after another. BuildNavMesh
 * sets up the empty mesh, then gives each tile a short-lived TileBuilder, which reads costs from
 * the grid, runs Recast's stages in a fixed order and hands the polygons to the mesh. The grid is
 * written to as well: cells that survive the shrinking by the agent's radius are marked there. A
 * failing stage throws and leaves the tiles added so far.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/GroundGrid.h"

namespace qa {

namespace {

using Cell = GroundGrid::Cell;

/// Tiles keep polygons small, and so keep the search's guess at their cost good.
constexpr int TileCells = 64;
// Also sizes the mesh in BuildNavMesh, so AddPolygons refuses a tile with more.
constexpr int MaxPolygonsPerTile = 1024;
/// How far, in cells, an outline may be straightened.
constexpr float MaxOutlineError = 0.9F;
// The ground is flat, so heights only have to be valid.
constexpr float CellHeight = 0.01F;
constexpr int HeadroomCells = 3;
constexpr int ClimbCells = 1;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The navigation mesh could not be built");
    }
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* data, void (*release)(T*)) {
    Require(data != nullptr);
    return {data, release};
}

/// Takes one tile through Recast's stages. It also sees a border of its neighbours' cells, so that their edges meet.
class TileBuilder {
public:
    // Recast takes the rim of this window for an edge too, so shrinking eats the outer
    // `radiusCells` of the border and two cells remain. With a radius of 3 cells the border is 5,
    // the side 64 + 10 = 74, and tile 1 starts at cell 64 - 5 = 59.
    TileBuilder(GroundGrid& grid, Cell tile, int radiusCells)
        : _grid(grid),
          _tile(tile),
          _radiusCells(radiusCells),
          _border(radiusCells + 2),
          _side(TileCells + 2 * _border),
          _firstCell(tile * TileCells - _border) {}

    void AddTo(dtNavMesh& mesh) {
        const auto field = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        if (!ReadGround(*field)) {
            return;
        }
        // Comes first, so that roomy marks, regions and outlines cover only places where the
        // agent's middle may be.
        Require(rcErodeWalkableArea(&_context, _radiusCells, *field));
        MarkRoomy(*field);
        // Border cells get regions that yield no outlines. A minimum area of 0 keeps the smallest
        // island, and the merge limit of 64 * 64 = 4096 cells is a whole tile, so size keeps no
        // regions apart.
        Require(rcBuildRegionsMonotone(&_context, *field, _border, 0, TileCells * TileCells));
        AdoptLoneCells(*field);
        const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&_context, *field, MaxOutlineError, 0, *outlines));
        const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
        // Shrinking can leave a tile with ground but no polygons, and dtCreateNavMeshData fails on
        // those.
        if (polygons->npolys > 0) {
            AddPolygons(*polygons, mesh);
        }
    }

private:
    /// False when the tile has no ground.
    bool ReadGround(rcCompactHeightfield& field) {
        const Vec2 corner = _grid.Origin() + Vec2(_firstCell) * _grid.CellSize();
        const float width = static_cast<float>(_side) * _grid.CellSize();
        // The floor lies one cell height down, so that a span's top at 1 comes out at height -0.01
        // + 0.01 = 0.
        const Vec3 min(corner.x, -CellHeight, corner.y);
        const Vec3 max = min + Vec3(width, 1, width);
        const auto spans = Own(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&_context, *spans, _side, _side, glm::value_ptr(min), glm::value_ptr(max),
                                    _grid.CellSize(), CellHeight));
        bool hasGround = false;
        for (int z = 0; z < _side; ++z) {
            for (int x = 0; x < _side; ++x) {
                // The window of an outer tile reaches past the grid, into negative cells, and
                // CostAt is asked about those too.
                if (const int cost = _grid.CostAt(_firstCell + Cell(x, z)); cost != 0) {
                    Require(rcAddSpan(&_context, *spans, x, z, 0, 1, cost, 0));
                    hasGround = true;
                }
            }
        }
        if (hasGround) {
            Require(rcBuildCompactHeightfield(&_context, HeadroomCells, ClimbCells, *spans, field));
        }
        return hasGround;
    }

    // Needs the shrunken field: a cell whose area is still set has room for the agent. The border
    // is left to the neighbouring tiles.
    void MarkRoomy(const rcCompactHeightfield& field) {
        for (int z = _border; z < _border + TileCells; ++z) {
            for (int x = _border; x < _border + TileCells; ++x) {
                const rcCompactCell& cell = field.cells[z * _side + x];
                if (cell.count > 0 && field.areas[cell.index] != RC_NULL_AREA) {
                    _grid.MarkRoomy(_firstCell + Cell(x, z));
                }
            }
        }
    }

    /// Recast traces no outline round a region of one cell, and that hole could shut a doorway.
    void AdoptLoneCells(rcCompactHeightfield& field) const {
        const auto spanAt = [&](Cell cell) { return field.cells[cell.y * _side + cell.x].index; };
        const auto regionAt = [&](Cell cell) {
            const int region = field.cells[cell.y * _side + cell.x].count > 0 ? field.spans[spanAt(cell)].reg : 0;
            return (region & RC_BORDER_REG) == 0 ? region : 0;
        };
        // Later cells see earlier changes. Of two lone neighbours in regions 7 and 8, the first
        // turns to 8, and the second then finds its match and stays. The border keeps a look one
        // cell outwards inside the field.
        for (Cell cell(_border); cell.y < _border + TileCells; ++cell.y) {
            for (cell.x = _border; cell.x < _border + TileCells; ++cell.x) {
                const std::array around{cell - Cell(1, 0), cell + Cell(1, 0), cell - Cell(0, 1), cell + Cell(0, 1)};
                if (regionAt(cell) == 0 || std::ranges::find(around, regionAt(cell), regionAt) != around.end()) {
                    continue;
                }
                if (const auto* heir = std::ranges::find_if(around, regionAt); heir != around.end()) {
                    field.spans[spanAt(cell)].reg = regionAt(*heir);
                    field.areas[spanAt(cell)] = field.areas[spanAt(*heir)];
                }
            }
        }
    }

    void AddPolygons(rcPolyMesh& polygons, dtNavMesh& mesh) const {
        Require(polygons.npolys <= MaxPolygonsPerTile);
        // Queries pass over polygons that have no flag.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyAreas = polygons.areas;
        params.polyFlags = polygons.flags;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        params.tileX = _tile.x;
        params.tileY = _tile.y;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.cs = polygons.cs;
        params.ch = polygons.ch;
        params.walkableClimb = ClimbCells * CellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added, and frees it.
        Require(dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)));
    }

    rcContext _context{false};
    GroundGrid& _grid;
    Cell _tile;
    int _radiusCells;
    // Must stay declared before `_side` and `_firstCell`, whose initialisers read it.
    int _border;
    int _side;
    Cell _firstCell;
};

} // namespace

void BuildNavMesh(GroundGrid& grid, float agentRadius, dtNavMesh& mesh) {
    // 130 cells give 130 / 64 + 1 = 3 tiles. So do 128, where the last tile adds no polygons.
    const Cell tiles = grid.CellCount() / TileCells + 1;
    const float tileSize = TileCells * grid.CellSize();
    const dtNavMeshParams params{.orig = {grid.Origin().x, 0, grid.Origin().y},
                                 .tileWidth = tileSize,
                                 .tileHeight = tileSize,
                                 .maxTiles = tiles.x * tiles.y,
                                 .maxPolys = MaxPolygonsPerTile};
    Require(dtStatusSucceed(mesh.init(&params)));
    // Rounded, not cut off, so that a quotient of 2.9999 gives 3 cells and not 2.
    const int radiusCells = static_cast<int>(std::lround(agentRadius / grid.CellSize()));
    for (int z = 0; z < tiles.y; ++z) {
        for (int x = 0; x < tiles.x; ++x) {
            TileBuilder(grid, {x, z}, radiusCells).AddTo(mesh);
        }
    }
}

} // namespace qa
