#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/GroundPlan.h"

namespace qa {

/// A ground plan painted into small square cells: what a mesh is built from, and what straight lines are checked on.
class GroundGrid {
public:
    using Cell = glm::ivec2;

    explicit GroundGrid(const GroundPlan& plan);

    Vec2 Origin() const { return _origin; }
    float CellSize() const { return _cellSize; }
    Cell CellCount() const { return _count; }
    /// How far the point is outside the grid's bounds.
    float DistanceTo(Vec2 point) const;

    /// 0 where there is an obstacle or no ground.
    int CostAt(Cell cell) const { return Contains(cell) ? _cells[IndexOf(cell)].cost : 0; }
    bool IsOpen(Vec2 point) const { return CostAt(CellAt(point)) != 0; }
    /// Notes that an agent fits on the cell with room all round.
    void MarkRoomy(Cell cell) { _cells[IndexOf(cell)].roomy = true; }

    /// Whether the line meets no obstacle, other than one in which it starts.
    bool IsInSight(Vec2 from, Vec2 to) const;
    /// The length of the line, weighted by the cost of the ground.
    float LineCost(Vec2 from, Vec2 to) const;
    /// Whether an agent fits all along a line between two points of the mesh.
    bool IsRoomy(Vec2 from, Vec2 to) const;

private:
    struct Ground {
        std::uint8_t cost : 7 = 0;
        bool roomy : 1 = false;
    };

    Cell CellAt(Vec2 point) const { return {glm::floor((point - _origin) / _cellSize)}; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _count.x && cell.y < _count.y; }
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.y) * _count.x + cell.x; }
    void Paint(const Footprint& footprint, float margin, int cost);
    /// Whether `test` holds for the ground at evenly spread points of the line, asked in order.
    template <class Test>
    bool AllAlong(Vec2 from, Vec2 to, Test test) const;

    float _cellSize;
    Vec2 _origin{0};
    Cell _count{0};
    std::vector<Ground> _cells;
};

} // namespace qa
