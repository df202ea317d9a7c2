#pragma once

#include "engine/object/Inject.h"
#include "game/world/points/RoomPointView.h"

namespace qa {

class CharactersFactory;
class MapPointsFactory;
class VehicleFactory;

/// Brings one visitor who comes and goes with the car of the parking place above it.
class VisitorIdlePointView : public PointView {
public:
    void Init() override;

private:
    Inject<CharactersFactory> _charactersFactory;
};

/// Brings one visitor who stays here.
class JustVisitorIdlePointView : public PointView {
public:
    void Init() override;

private:
    Inject<CharactersFactory> _charactersFactory;
};

/// The home of the car below it. Without one, it gets a new car.
class ParkingPointView : public RoomPointView {
public:
    ParkingPointView() { _type = MapPoints::Type::Parking; }

    void Init() override;
};

/// A bay of the visitors' car park: calls its car, and counts the passengers back into it.
class VisitorParkingPointView : public RoomPointView {
public:
    void Init() override;
    /// Calls the visitors in a moment.
    void StartCycle() override;

    /// Does nothing until the bay and its room are bought.
    void CallVisitors();
    /// A passenger is back at the car.
    void AddCharacter();

    Event<> CallVisitorsEvent;
    /// Raised by the car.
    Event<> CarArrivedEvent;
    Event<> AllVisitorsReturned;

private:
    void OnItemUpgrade(RoomItemView& item) override;
    void CallAtFirstLevel();
    /// Its place among the bays of its room; -1 when it is of another kind.
    int BayIndex() const;

    Inject<MapPointsFactory> _points;
    int _currentCharacters = 0;
    int _needCharacters = 0;
};

} // namespace qa
