/*
 * Paints rectangles of ground and obstacles into square cells that hold a cost, and judges
 * straight lines by sampling those cells. The constructor takes the bounds from the areas alone,
 * then paints areas and after them obstacles; the last paint on a cell decides its cost. The line
 * checks share AllAlong, which stops at the first sample that its test refuses. Longer lines pass
 * IsRoomy only after MarkRoomy has been called for their cells.
 */
#include "engine/navigation/GroundGrid.h"

#include <algorithm>
#include <limits>

namespace qa {

namespace {

constexpr float CellsPerRadius = 2;
constexpr float LargestCell = 0.1F;
constexpr float SamplesPerCell = 2;
/// Keeps rounding from opening a crack between two areas that only touch.
constexpr float Seam = 1e-3F;
/// The mesh's outline strays this many cells from that of the roomy cells.
constexpr float OutlineCells = 1.5F;

Vec2 NormalOf(Vec2 side) {
    return glm::normalize(Vec2(-side.y, side.x));
}

} // namespace

GroundGrid::GroundGrid(const GroundPlan& plan) : _cellSize(std::min(plan.agentRadius / CellsPerRadius, LargestCell)) {
    if (plan.areas.empty()) {
        return;
    }
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const GroundPlan::Area& area : plan.areas) {
        min = glm::min(min, area.footprint.center - area.footprint.Reach());
        max = glm::max(max, area.footprint.center + area.footprint.Reach());
    }
    _origin = min;
    _count = Cell(glm::ceil((max - min) / _cellSize));
    _cells.resize(static_cast<std::size_t>(_count.x) * _count.y);

    std::vector<GroundPlan::Area> areas = plan.areas;
    // Large areas go first, so a small one laid on top keeps its own cost. Between equal sizes the
    // stable sort lets the later one in the plan win.
    std::ranges::stable_sort(areas, std::greater(), [](const GroundPlan::Area& area) { return area.footprint.Area(); });
    for (const GroundPlan::Area& area : areas) {
        Paint(area.footprint, Seam, area.cost);
    }
    for (const Footprint& obstacle : plan.obstacles) {
        // With the margin even the thinnest wall covers an unbroken row of cells.
        Paint(obstacle, _cellSize / 2, 0);
    }
}

void GroundGrid::Paint(const Footprint& footprint, float margin, int cost) {
    if (footprint.Area() == 0) {
        return;
    }
    // Each normal is square to one pair of sides, and a cell is painted when its middle lies
    // between both pairs, however the rectangle is turned.
    const Vec2 across = NormalOf(footprint.halfDepth);
    const Vec2 along = NormalOf(footprint.halfWidth);
    const float halfWidth = std::abs(glm::dot(footprint.halfWidth, across)) + margin;
    const float halfDepth = std::abs(glm::dot(footprint.halfDepth, along)) + margin;
    const Vec2 reach = footprint.Reach() + 2 * margin;
    // Clamping keeps IndexOf in range. A footprint wholly outside the grid leaves first beyond
    // last, so nothing is painted.
    const Cell first = glm::max(CellAt(footprint.center - reach), 0);
    const Cell last = glm::min(CellAt(footprint.center + reach), _count - 1);
    for (Cell cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            const Vec2 offset = _origin + (Vec2(cell) + 0.5F) * _cellSize - footprint.center;
            if (std::abs(glm::dot(offset, across)) <= halfWidth && std::abs(glm::dot(offset, along)) <= halfDepth) {
                _cells[IndexOf(cell)].cost = cost;
            }
        }
    }
}

float GroundGrid::DistanceTo(Vec2 point) const {
    return glm::distance(point, glm::clamp(point, _origin, _origin + Vec2(_count) * _cellSize));
}

template <class Test>
bool GroundGrid::AllAlong(Vec2 from, Vec2 to, Test test) const {
    // Samples are at most half a cell apart: 0.33 units over cells of 0.1 make 6.6, thus 7
    // samples. The added one gives even a line of no length a sample.
    const int samples = static_cast<int>(glm::distance(from, to) / _cellSize * SamplesPerCell) + 1;
    const Vec2 step = (to - from) / static_cast<float>(samples);
    for (int i = 0; i < samples; ++i) {
        const Cell cell = CellAt(from + step * (static_cast<float>(i) + 0.5F));
        if (!test(Contains(cell) ? _cells[IndexOf(cell)] : Ground{})) {
            return false;
        }
    }
    return true;
}

bool GroundGrid::IsInSight(Vec2 from, Vec2 to) const {
    // A start inside an obstacle is forgiven until the first open sample. Costs of 0, 0, 1, 1
    // pass; 0, 1, 0 do not.
    bool inTheOpen = IsOpen(from);
    return AllAlong(from, to, [&](Ground ground) {
        inTheOpen = inTheOpen || ground.cost != 0;
        return !inTheOpen || ground.cost != 0;
    });
}

float GroundGrid::LineCost(Vec2 from, Vec2 to) const {
    int sum = 0;
    int samples = 0;
    AllAlong(from, to, [&](Ground ground) {
        sum += ground.cost;
        ++samples;
        return true;
    });
    // Length times mean cost: 2 units, half on cost 1 and half on cost 3, come to 4. Obstacles
    // count as 0 and make a line cheaper, so this cannot replace a check for them.
    return glm::distance(from, to) * static_cast<float>(sum) / static_cast<float>(samples);
}

bool GroundGrid::IsRoomy(Vec2 from, Vec2 to) const {
    const float length = glm::distance(from, to);
    const float inset = OutlineCells * _cellSize;
    // The ends may lie on the outline, outside the roomy cells, so 1.5 cells are skipped at each.
    // With cells of 0.1, a line of up to 0.3 has nothing left between and is only checked for
    // sight.
    if (length <= 2 * inset) {
        return IsInSight(from, to);
    }
    return AllAlong(Lerp(from, to, inset / length), Lerp(to, from, inset / length),
                    [](Ground ground) { return ground.roomy; });
}

} // namespace qa
