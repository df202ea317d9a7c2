#pragma once

class dtNavMesh;

namespace qa {

class GroundGrid;

/// Fills a new `mesh` with the ground on which an agent of that radius fits, at height 0, and marks that ground as
/// roomy in the grid. A polygon's area id is its cost. Throws when Recast fails.
void BuildNavMesh(GroundGrid& grid, float agentRadius, dtNavMesh& mesh);

} // namespace qa
