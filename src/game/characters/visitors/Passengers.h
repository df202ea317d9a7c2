#pragma once

#include "engine/object/Enum.h"
#include "game/characters/visitors/MournerBehaviour.h"

namespace qa {

class AppEventProvider;
class GameFlags;
class GravePointView;
class VisitorParkingPointView;

/// A visitor who waits unseen at its point until a vehicle lets it out, and goes back there afterwards.
class PassengerBehaviour : public MournerBehaviour {
public:
    QA_NESTED_ENUM(State, Waiting, MovingToFarewell, Farewell, MovingToParking);

    explicit PassengerBehaviour(PointView& startPoint);

    void Init() override;
    void RunNextStep() override;
    /// It gets off as somebody new. False when it is out already.
    bool Spawn();
    virtual void OnCarArrived() = 0;

    State CurrentState() const { return _state; }

protected:
    /// Finds a place to mourn at and sets off.
    virtual void GoFarewell() = 0;
    void MoveToCar();
    void ArriveToCar();

    State _state = State::Waiting;

private:
    Handle<PointView> _startPoint;
    /// The bay that its point belongs to; a bus stop has none.
    Handle<VisitorParkingPointView> _parking;
};

/// Comes by car, and mourns in the farewell hall or, when that is full, at a grave.
class ParkingVisitorBehaviour : public PassengerBehaviour {
public:
    using PassengerBehaviour::PassengerBehaviour;

    void OnCarArrived() override { Spawn(); }

private:
    void GoFarewell() override;
    void Farewell();
};

/// Comes by bus, mourns at a grave and leaves a donation in the parking meter.
class VisitorBehaviour : public PassengerBehaviour {
public:
    using PassengerBehaviour::PassengerBehaviour;

    /// Sends it off as it is; one that is hidden stays where it is.
    void OnCarArrived() override;
    CharacterView* View() const { return Character; }

private:
    void GoFarewell() override;
    void Farewell();
    void GoMakeDonation();
    void MakeDonation();
    PointView* FindMeter() const;

    Inject<AppEventProvider> _eventProvider;
    Inject<GameFlags> _flags;
    Handle<GravePointView> _grave;
};

} // namespace qa
