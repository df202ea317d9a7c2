/*
 * Turns boxes authored on nodes into flat outlines and adds them to the GroundPlan from which a
 * mesh is made, areas with a cost and obstacles without. Callers ask IsFor first, as AddTo does
 * not look at the agent type.
 */
#include "engine/navigation/NavShapes.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(NavArea);
QA_COMPONENT(NavObstacle);

void NavShape::Describe(Fields& fields) {
    fields("for", _agentTypes);
    fields("center", _center);
    fields("size", _size);
}

void NavShape::Validate() const {
    // The size along y is not checked, since WorldFootprint does not read it.
    if (_size.x <= 0 || _size.z <= 0) {
        throw ContentError(Source(), "size must be above 0 along x and z");
    }
}

bool NavShape::IsFor(AgentType type) const {
    return IsEnabled() && std::ranges::find(_agentTypes, type) != _agentTypes.end();
}

Footprint NavShape::WorldFootprint() const {
    // The matrix's columns carry the node's turn and scale. A size of 4 along x on a node scaled
    // by 2 gives a half side of 2 * (4 / 2) = 4 units.
    const Mat4& world = GetNode().WorldMatrix();
    return {OnGround(GetNode().ToWorld(_center)), OnGround(world[0]) * (_size.x / 2),
            OnGround(world[2]) * (_size.z / 2)};
}

void NavArea::Describe(Fields& fields) {
    NavShape::Describe(fields);
    fields("cost", _cost);
}

void NavArea::Validate() const {
    NavShape::Validate();
    if (_cost < 1 || _cost > GroundPlan::MaxCost) {
        throw ContentError(Source(), fmt::format("cost must be from 1 to {}", GroundPlan::MaxCost));
    }
}

void NavArea::AddTo(GroundPlan& plan) const {
    plan.areas.push_back({WorldFootprint(), _cost});
}

void NavObstacle::AddTo(GroundPlan& plan) const {
    plan.obstacles.push_back(WorldFootprint());
}

} // namespace qa
