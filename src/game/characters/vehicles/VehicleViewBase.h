#pragma once

#include "engine/animation/Tween.h"
#include "engine/object/Event.h"
#include "engine/object/Math.h"
#include "game/core/BaseView.h"

namespace qa {

class NavMeshAgent;
class PointView;

/// Something that drives, or is carried, from point to point. The agent on its node plans the way; its first child is
/// the body that is seen.
class VehicleViewBase : public BaseView {
public:
    enum class CarState { Wait, OnEvent, MoveToExit };

    void Describe(Fields& fields) override;
    void Validate() const override;
    void Reset() override;
    void OnDestroyLevel() override;

    using BaseView::Init;
    /// Makes `parking` its home and puts it there.
    void Init(PointView& parking);
    virtual void Tick(float deltaTime);

    /// `onReached`, which may be empty, joins `OnReached`.
    virtual void MoveToPoint(PointView& point, Delegate<> onReached);
    /// Stops as if it had arrived.
    virtual void StopMoving();
    /// Stops without the calls on arrival.
    void BreakMoving();
    bool IsMoving() const { return _isMoving; }
    /// Ends the current move that much short of its destination.
    void SetStopDistance(float distance);

    /// Null means home.
    void SetTargetPoint(PointView* point);
    PointView* ParkingPoint() const { return _parkingPoint; }
    /// Puts it there at once. The origin stands for the target point, if there is one.
    void ForceMoveToPoint(Vec3 position);
    /// Puts it there at once, turned as the point is.
    void PlaceAt(const PointView& point);
    /// Puts it home at once.
    void ResetPosition();

    /// In units a second.
    float Speed() const { return _speed; }
    void UpdateSpeed(float speed) { _speed = speed; }
    /// The speed that its template gives it.
    float CruisingSpeed() const;

    /// These shift the body into the right-hand lane, and back onto the path; at once for a speed of 0.
    virtual void MoveToRoadLine(float speed);
    virtual void MoveToCenter(float speed);
    /// Its body is still gliding into the lane or back onto the path.
    bool IsShiftingLane() const { return _laneShift.IsRunning(); }
    Node& Body() const;

    CarState State = CarState::Wait;
    Handle<PointView> TargetPoint;
    /// Multiplies its speed and its turning.
    float SpeedBoost = 1;
    /// It has stopped. The handlers are called once and dropped.
    Event<> OnReached;

protected:
    void Awake() override;

    NavMeshAgent& Agent() const { return *_agent; }

private:
    void UpdateMovement(float deltaTime);
    void UpdateRotation(float deltaTime);
    Quat Heading(Vec3 toCorner) const;
    void ShiftBody(float x, float seconds);

    /// It reverses over the last stretch home, so that it stands ready to drive out.
    bool _parksBackwards = false;

    Link<NavMeshAgent> _agent;
    Handle<PointView> _parkingPoint;
    Tween _laneShift;
    float _speed = 0;
    float _stoppingDistance = 0;
    bool _isMoving = false;
};

} // namespace qa
