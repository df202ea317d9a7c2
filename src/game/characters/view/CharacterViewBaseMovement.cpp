// How a character walks. Its agent only plans the way; the steps are taken here.

#include <utility>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Physics.h"
#include "game/characters/vehicles/DoorView.h"
#include "game/characters/view/CharacterViewBase.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/world/points/PointView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

constexpr float ArrivalDistance = 0.01F;
constexpr float HurryFactor = 2;
constexpr float StartRunningDistance = 4;
constexpr float StopRunningDistance = 5;

constexpr LayerMask ObstacleLayer = 1U << 11U;
constexpr float ObstacleFactor = 0.6F;
constexpr float DoorReach = 0.4F;
constexpr float LookAheadSeconds = 0.5F;
constexpr float LookAheadMargin = 0.1F;

} // namespace

void CharacterViewBase::GoTo(Node& target, Delegate<> onReach, WalkPriority priority) {
    // This call clears the handlers, the target and the arrival flag, so they can only be set
    // after it. The position is read once: a target that moves later does not change the
    // destination.
    GoTo(target.Position(), priority);
    _moveTarget = &target;
    _reportsArrival = true;
    OnReached += std::move(onReach);
}

bool CharacterViewBase::GoTo(Vec3 position, WalkPriority priority) {
    _navMeshAgent->SetEnabled(true);
    _animationState = AnimationState::Moving;
    const bool isPlanned = _navMeshAgent->SetDestination(position);
    // Every walk starts without a stop distance, so a caller has to set one after GoTo, not
    // before.
    SetStopDistance(0);
    _movePriority = priority;
    if (priority != WalkPriority::Stroll &&
        glm::distance(GetNode().Position(), _navMeshAgent->Destination()) > StartRunningDistance) {
        _isRunning = true;
    }
    // Comes after the priority and the running flag have been set, since the speed is worked out
    // from both.
    UpdateRunning();
    _moveTarget = nullptr;
    _reportsArrival = false;
    OnReached.Clear();
    return isPlanned;
}

// The margin lets a walk with distance 0 end at all: UpdateMovement asks for strictly less, and 0
// becomes 0.01. A distance of 1.5 becomes 1.51.
void CharacterViewBase::SetStopDistance(float distance) {
    _stoppingDistance = distance + ArrivalDistance;
}

void CharacterViewBase::SetTarget(PointView* point) {
    TargetPoint = point;
}

// Null ends the listening for boost changes but keeps the last boost in force; ForgetWalk is what
// sets it back to 0.
void CharacterViewBase::SetTargetRoom(RoomView* room) {
    _targetRoom = room;
    if (room == nullptr) {
        _boosts->BoostStateChangedEvent -= {this, &CharacterViewBase::UpdateRoomSpeedBoost};
        return;
    }
    UpdateRoomSpeedBoost();
    _boosts->BoostStateChangedEvent.AddOnce({this, &CharacterViewBase::UpdateRoomSpeedBoost});
}

// The steps of a walk pass through here as well, so the bubble is moved along with the character.
void CharacterViewBase::ForceMoveTo(Vec3 position) {
    GetNode().SetPosition(position);
    PlaceBubble();
}

void CharacterViewBase::ForceMoveTo(const Node* place) {
    if (place == nullptr) {
        place = TargetPoint != nullptr ? &TargetPoint->GetNode() : _moveTarget.Get();
    }
    if (place != nullptr) {
        ForceMoveTo(place->Position());
        GetNode().SetRotation(place->Rotation());
    }
}

void CharacterViewBase::EndMoving() {
    _isRunning = false;
    Animate({}, 0, false);
    _animationState = AnimationState::Idle;
    _navMeshAgent->SetEnabled(false);
    _moveTarget = nullptr;
    // Raised last and with the flag already cleared, because a handler may call GoTo at once.
    // Anything reset after the call would spoil the walk just begun.
    if (std::exchange(_reportsArrival, false)) {
        OnReached();
    }
}

// The handlers go first, so that the event which EndMoving may still raise reaches nobody.
void CharacterViewBase::BreakMoving() {
    OnReached.Clear();
    EndMoving();
}

void CharacterViewBase::UpdateMovement(float deltaTime) {
    // Done before the check for walking, so doors are also looked for while the character stands.
    CheckDoors();
    if (!IsMoving()) {
        return;
    }
    const float distance = glm::distance(GetNode().Position(), _navMeshAgent->Destination());
    if (_isRunning && distance < StopRunningDistance) {
        _isRunning = false;
        UpdateRunning();
    }
    if (distance < _stoppingDistance) {
        // Whoever hears of the arrival may start the next walk.
        EndMoving();
        if (!IsMoving()) {
            return;
        }
    }
    // Sets the speed for the step below, so it has to run before it.
    CheckObstacles();
    const Vec3 position = GetNode().Position();
    const Vec3 corner = _navMeshAgent->SteeringTarget();
    const float step = _currentMoveSpeed * deltaTime;
    // At speed 2 and 0.05 seconds a step is 0.1 long. A corner nearer than that is taken exactly,
    // which avoids overshooting it and swinging back.
    ForceMoveTo(glm::distance(position, corner) < step ? corner : position + Normalized(corner - position) * step);
}

void CharacterViewBase::UpdateRotation(float deltaTime) {
    if (!IsMoving()) {
        return;
    }
    Node& node = GetNode();
    Vec3 ahead = _navMeshAgent->SteeringTarget() - node.Position();
    // Stepping down from a seat does not tip it over.
    ahead.y = 0;
    // Almost above or below the corner there is no direction left to face. Otherwise the turn
    // covers a share of what remains: at rotation speed 8 and 0.02 seconds, 16 percent.
    if (glm::length(ahead) > ArrivalDistance) {
        node.SetRotation(Slerp(node.Rotation(), LookRotation(ahead), _rotationSpeed * deltaTime));
    }
}

void CharacterViewBase::UpdateRunning() {
    _currentMoveSpeed = _navMeshAgent->Speed() * HurryFactorNow();
    Animate({}, HurryFactorNow(), false);
}

// The running flag matters for a stroll that takes over from a hurried walk without a stop between
// them: it stays at factor 2 until less than 5 remains.
float CharacterViewBase::HurryFactorNow() const {
    return _movePriority != WalkPriority::Stroll || _isRunning ? HurryFactor : 1;
}

void CharacterViewBase::CheckObstacles() {
    const float roomBoost = Config.Room == RoomType::Garage ? 1 : _roomSpeedBoost;
    // Before the first room is set the boost is 0, and the speed from UpdateRunning stays as it
    // is, without slowing for obstacles. The garage counts as 1 whatever the boost.
    if (roomBoost <= 0) {
        return;
    }
    const float speed = _navMeshAgent->Speed();
    const Ray ahead{GetNode().Position(), GetNode().Forward()};
    const bool isHeldUp =
        _physics->Raycast(ahead, speed * LookAheadSeconds + LookAheadMargin, ObstacleLayer).has_value();
    // Worked out anew from the agent's speed, so the factors never pile up over frames. Speed 2,
    // boost 1.5, hurrying and held up give 1.5 * 2 * 2 * 0.6 = 3.6, after a look ahead of 2 * 0.5
    // + 0.1 = 1.1.
    _currentMoveSpeed = roomBoost * speed * HurryFactorNow() * (isHeldUp ? ObstacleFactor : 1);
}

void CharacterViewBase::CheckDoors() {
    DoorView::OpenAhead(*_physics, GetNode(), DoorReach);
}

void CharacterViewBase::UpdateRoomSpeedBoost() {
    if (_targetRoom != nullptr) {
        // The room's boost and the general one multiply: 1.2 and 1.5 make 1.8. If the room has
        // gone, the last value stays.
        _roomSpeedBoost = _boosts->GetBoostValue(GameParamType::MoveSpeed, _targetRoom) *
                          _boosts->GetBoostValue(GameParamType::MoveSpeed);
    }
}

void CharacterViewBase::ForgetWalk() {
    BreakMoving();
    SetTargetRoom(nullptr);
    _roomSpeedBoost = 0;
}

} // namespace qa
