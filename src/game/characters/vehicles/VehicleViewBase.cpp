/*
 * Moves a vehicle along the path that its navigation agent plans. `MoveToPoint` switches the agent
 * on and stores the arrival handler; after that each `Tick` steps the node towards the agent's
 * next corner and turns it that way. Once the destination is within the stopping distance,
 * `StopMoving` switches the agent off and calls the handlers. Sideways lane shifts touch the body
 * child alone, so the node itself stays on the path.
 */
#include "game/characters/vehicles/VehicleViewBase.h"

#include <utility>

#include "engine/animation/NodeTweens.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/world/points/PointView.h"

namespace qa {

namespace {

constexpr float RotationSpeed = 3.5F;
constexpr float ArrivalDistance = 0.01F;
constexpr float LaneOffset = 0.25F;
/// At a speed of 1.
constexpr float LaneShiftSeconds = 3;
/// This near to home, a reversing vehicle lines up with its place.
constexpr float LineUpDistance = 1.2F;
constexpr float OriginLengthSquared = 1e-10F;

} // namespace

void VehicleViewBase::Describe(Fields& fields) {
    BaseView::Describe(fields);
    fields("parksBackwards", _parksBackwards);
}

void VehicleViewBase::Validate() const {
    if (GetNode().Get<NavMeshAgent>() == nullptr || GetNode().ChildCount() == 0) {
        throw ContentError(Source(), "a vehicle needs a NavMeshAgent, and its body as its first child");
    }
}

void VehicleViewBase::Awake() {
    _agent = GetNode().Get<NavMeshAgent>();
    // Stays off until `MoveToPoint` needs a path; `UpdateRotation` does nothing while it is off.
    _agent->SetEnabled(false);
    _speed = CruisingSpeed();
    SetStopDistance(0);
}

void VehicleViewBase::Reset() {
    State = CarState::Wait;
    SpeedBoost = 1;
    TargetPoint = nullptr;
    _parkingPoint = nullptr;
    _speed = CruisingSpeed();
    ShiftBody(0, 0);
}

void VehicleViewBase::OnDestroyLevel() {
    OnReached.Clear();
    _agent->SetEnabled(false);
    _isMoving = false;
}

void VehicleViewBase::Init(PointView& parking) {
    _parkingPoint = &parking;
    ForceMoveToPoint(parking.GetNode().Position());
}

void VehicleViewBase::Tick(float deltaTime) {
    UpdateMovement(deltaTime);
    UpdateRotation(deltaTime);
}

void VehicleViewBase::MoveToPoint(PointView& point, Delegate<> onReached) {
    _agent->SetEnabled(true);
    TargetPoint = &point;
    _agent->SetDestination(point.GetNode().Position());
    OnReached += std::move(onReached);
    SetStopDistance(0);
    _isMoving = true;
}

void VehicleViewBase::StopMoving() {
    _agent->SetEnabled(false);
    _isMoving = false;
    // Coming to a stop on the way to any other point leaves `State` as it was.
    if (TargetPoint == _parkingPoint) {
        State = CarState::Wait;
    }
    // The event is emptied before its handlers run, so a handler can call `MoveToPoint` and the
    // handler it adds is kept for the next arrival. For the same reason the agent and `_isMoving`
    // are reset above: done afterwards, they would cancel the new move.
    std::exchange(OnReached, {})();
}

void VehicleViewBase::BreakMoving() {
    // Has to come before `StopMoving`, which would otherwise call the handlers.
    OnReached.Clear();
    StopMoving();
}

void VehicleViewBase::SetStopDistance(float distance) {
    _agent->SetStoppingDistance(distance);
    // The margin lets a stopping distance of 0 still be met: the test in `UpdateMovement` is a
    // strict "less than", which a distance of 0 could never pass.
    _stoppingDistance = distance + ArrivalDistance;
}

void VehicleViewBase::SetTargetPoint(PointView* point) {
    TargetPoint = point != nullptr ? point : _parkingPoint.Get();
}

void VehicleViewBase::ForceMoveToPoint(Vec3 position) {
    if (glm::dot(position, position) < OriginLengthSquared && TargetPoint != nullptr) {
        PlaceAt(*TargetPoint);
    } else {
        GetNode().SetPosition(position);
    }
}

void VehicleViewBase::PlaceAt(const PointView& point) {
    GetNode().SetPosition(point.GetNode().Position());
    GetNode().SetRotation(point.GetNode().Rotation());
}

void VehicleViewBase::ResetPosition() {
    _agent->SetEnabled(false);
    if (_parkingPoint != nullptr) {
        PlaceAt(*_parkingPoint);
    }
}

float VehicleViewBase::CruisingSpeed() const {
    return _agent->Speed();
}

void VehicleViewBase::MoveToRoadLine(float speed) {
    // With a boost of 1, a speed of 3 gives a glide of 1 second and a speed of 1 gives 3 seconds.
    ShiftBody(LaneOffset, speed != 0 ? SpeedBoost * LaneShiftSeconds / speed : 0);
}

void VehicleViewBase::MoveToCenter(float speed) {
    ShiftBody(0, speed != 0 ? LaneShiftSeconds / speed : 0);
}

Node& VehicleViewBase::Body() const {
    return GetNode().Child(0);
}

void VehicleViewBase::UpdateMovement(float deltaTime) {
    Node& node = GetNode();
    const Vec3 position = node.Position();
    // Tested before the step, so a vehicle that lands on its destination in one tick reports its
    // arrival in the next.
    if (glm::distance(position, _agent->Destination()) < _stoppingDistance) {
        StopMoving();
        return;
    }
    if (!_isMoving) {
        return;
    }
    const Vec3 corner = _agent->SteeringTarget();
    const float step = _speed * SpeedBoost * deltaTime;
    // The last step to a corner is cut short to avoid overshooting: with a step of 0.2 and the
    // corner 0.15 away, the vehicle lands exactly on it.
    node.SetPosition(glm::distance(position, corner) < step ? corner : position + Normalized(corner - position) * step);
}

void VehicleViewBase::UpdateRotation(float deltaTime) {
    if (!_agent->IsEnabled()) {
        return;
    }
    Node& node = GetNode();
    const Vec3 toCorner = _agent->SteeringTarget() - node.Position();
    // So close to the corner, the direction is too short to give a steady heading.
    if (glm::length(toCorner) > _stoppingDistance) {
        // Turns by a share of the remaining angle, so the turn eases out: at a boost of 1, a tick
        // of 0.02 seconds covers 7 percent of it.
        node.SetRotation(Slerp(node.Rotation(), Heading(toCorner), SpeedBoost * RotationSpeed * deltaTime));
    }
}

Quat VehicleViewBase::Heading(Vec3 toCorner) const {
    if (!_parksBackwards || _parkingPoint == nullptr || TargetPoint != _parkingPoint) {
        return LookRotation(toCorner);
    }
    if (glm::distance(GetNode().Position(), _agent->Destination()) < LineUpDistance) {
        return _parkingPoint->GetNode().Rotation();
    }
    // When the next corner is the destination itself, the heading is flipped so that the vehicle
    // backs in. Up to then it drives forwards.
    const bool isLastStretch = _agent->SteeringTarget() == _agent->Destination();
    return LookRotation(isLastStretch ? -toCorner : toCorner);
}

void VehicleViewBase::ShiftBody(float x, float seconds) {
    // An earlier shift that was still running would go on writing the same coordinate.
    _laneShift.Kill();
    Node& body = Body();
    if (seconds > 0) {
        _laneShift = TweenLocalPosition(body, Axis::X, x, seconds);
    } else {
        body.SetLocalPosition({x, body.LocalPosition().y, body.LocalPosition().z});
    }
}

} // namespace qa
