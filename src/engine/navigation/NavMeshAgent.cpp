/*
 * Keeps a route for its node and tells where to steer next; nothing here moves the node.
 * SetDestination plans at once, while the getters first call FollowNode, which compares the node's
 * position with the current leg and plans anew or moves on to the next corner. Once planned, the
 * route starts with the position at that time, so the leg before _nextCorner always exists.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(NavMeshAgent);

namespace {

/// This near to a corner, the node has reached it.
constexpr float CornerReach = 1e-3F;
/// This far from the leg that it should be on, the node was put there.
constexpr float StrayDistance = 0.02F;

float DistanceToLeg(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 leg = to - from;
    const float lengthSquared = glm::dot(leg, leg);
    // A leg of no length would divide by zero; its share of 0 measures to the one point.
    const float share = lengthSquared > 0 ? Clamp01(glm::dot(point - from, leg) / lengthSquared) : 0;
    return glm::distance(point, from + leg * share);
}

} // namespace

void NavMeshAgent::Describe(Fields& fields) {
    fields("agentType", _agentType);
    fields("speed", _speed);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    _target = target;
    return Plan();
}

Vec3 NavMeshAgent::Destination() {
    FollowNode();
    return _corners.empty() ? GetNode().Position() : _corners.back();
}

Vec3 NavMeshAgent::SteeringTarget() {
    FollowNode();
    return _corners.empty() ? GetNode().Position() : _corners[_nextCorner];
}

bool NavMeshAgent::Plan() {
    const Vec3 position = GetNode().Position();
    _corners = _navigation->FindPath(_agentType, position, _target);
    const bool found = !_corners.empty();
    // Without a path the route is a straight line to the target, and only the returned false tells
    // the difference.
    if (!found) {
        _corners.push_back(_target);
    }
    _corners.insert(_corners.begin(), position);
    _nextCorner = 1;
    return found;
}

void NavMeshAgent::FollowNode() {
    if (_corners.empty() || !IsEnabled()) {
        return;
    }
    const Vec3 position = GetNode().Position();
    // This comes before the corners advance, as a node at a corner still lies on the old leg.
    // Planning again starts from _target, not from the end of the old route.
    if (DistanceToLeg(position, _corners[_nextCorner - 1], _corners[_nextCorner]) > StrayDistance) {
        Plan();
    }
    // The last corner is never passed, so _nextCorner stays a valid index after arrival.
    while (_nextCorner + 1 < _corners.size() && glm::distance(position, _corners[_nextCorner]) < CornerReach) {
        ++_nextCorner;
    }
}

} // namespace qa
