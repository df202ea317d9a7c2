#pragma once

#include <vector>

#include "engine/navigation/AgentType.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "engine/scene/Component.h"

namespace qa {

class Navigation;

/// Plans the way for its node and never moves it: the owner steps straight towards `SteeringTarget` and snaps onto it.
/// A node that is put somewhere else in mid-walk gets a new plan from there. While disabled, the plan stands still.
class NavMeshAgent : public Component {
public:
    void Describe(Fields& fields) override;

    AgentType Type() const { return _agentType; }
    /// Holds from the next plan on.
    void SetType(AgentType type) { _agentType = type; }
    /// In units a second, as authored. For the owner, like the stopping distance: planning uses neither.
    float Speed() const { return _speed; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

    /// Plans a way to `target`, or as near to it as one can get. False when there is no mesh for this type of agent:
    /// the way is then a straight line.
    bool SetDestination(Vec3 target);
    /// Where the way ends, on the ground. The node's own position before the first plan.
    Vec3 Destination();
    /// The next corner of the way; the last one is the destination.
    Vec3 SteeringTarget();

private:
    bool Plan();
    void FollowNode();

    Inject<Navigation> _navigation;
    AgentType _agentType = AgentType::Walker;
    float _speed = 1;
    float _stoppingDistance = 0;

    Vec3 _target{0};
    /// Starts where the node stood when it was planned.
    std::vector<Vec3> _corners;
    std::size_t _nextCorner = 0;
};

} // namespace qa
