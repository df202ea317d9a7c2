#pragma once

#include <vector>

#include "engine/navigation/AgentType.h"
#include "engine/object/Math.h"

namespace qa {

class NavMeshSurface;

/// Finds ways on the surfaces that are switched on. Of several for one type of agent, the nearest to the walk is used.
class Navigation {
public:
    /// The corners that follow `from`. The last is `to` on the ground, or the nearest place to it that can be reached.
    /// Empty when there is no surface for that type.
    std::vector<Vec3> FindPath(AgentType type, Vec3 from, Vec3 to) const;
    /// Whether a walk from `from` ends within `tolerance` of `to`, heights aside.
    bool CanReach(AgentType type, Vec3 from, Vec3 to, float tolerance) const;

private:
    friend class NavMeshSurface;

    std::vector<NavMeshSurface*> _surfaces;
};

} // namespace qa
