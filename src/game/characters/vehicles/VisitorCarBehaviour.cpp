/*
 * Takes a visitors' car through one visit, driven by the events of its parking point. A call for
 * visitors brings the car in by way of the entrance to its place, where the passengers get out
 * once the body has come to rest. When all have returned, it drives towards the exit, vanishes and
 * asks the parking point for a new cycle.
 */
#include "game/characters/vehicles/VisitorCarBehaviour.h"

#include "engine/scene/Node.h"
#include "game/characters/points/VisitorPoints.h"
#include "game/characters/vehicles/CarView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

constexpr RoomType CarPark = RoomType::FuneralVisitorParking;
constexpr float SecondsPerPlace = 2;
/// A car whose offset is shorter sets out at once.
constexpr float ShortestOffset = 3;
constexpr float AnnouncementDelay = 2;
constexpr float LeavingSeconds = 2;

} // namespace

// Places 0 and 1 get offsets of 0 and 2 seconds, both below `ShortestOffset`, so they set out at
// once. Place 2 gets 4 seconds and really waits.
VisitorCarBehaviour::VisitorCarBehaviour(int id) : _spawnOffset(static_cast<float>(id) * SecondsPerPlace) {}

void VisitorCarBehaviour::Init() {
    Car->GetNode().SetActive(false);
    _parkingPointView = dynamic_cast<VisitorParkingPointView*>(Car->ParkingPoint());
    // With any other kind of parking point nothing is subscribed, and the car stays hidden.
    if (_parkingPointView != nullptr) {
        _parkingPointView->CallVisitorsEvent += {this, &VisitorCarBehaviour::OnVisitorsCalled};
        _parkingPointView->AllVisitorsReturned += {this, &VisitorCarBehaviour::MoveToExit};
    }
}

void VisitorCarBehaviour::Tick(float /*deltaTime*/) {
    LetPassengersOut();
}

void VisitorCarBehaviour::OnVisitorsCalled() {
    // A further call during a visit is ignored; `Hide` makes the car available again.
    if (_state != State::Wait) {
        return;
    }
    _state = State::OnParking;
    if (_spawnOffset < ShortestOffset) {
        Spawn();
    } else {
        InvokeSystem::StartInvoke({this, &VisitorCarBehaviour::Spawn}, _spawnOffset);
    }
}

void VisitorCarBehaviour::Spawn() {
    // The tutorial does not keep the player waiting for the whole way.
    const bool startsNear = _flags->Has(GameFlag::TutorialRunning);
    const PointView* start =
        Points->GetPoint(startsNear ? MapPoints::Type::Exit : MapPoints::Type::CarSpawn, CarPark, false);
    if (start == nullptr) {
        return;
    }
    Car->SetSkin(CarView::SkinType::Default);
    Car->MoveToRoadLine(0);
    Car->GetNode().SetActive(true);
    Car->PlaceAt(*start);
    if (PointView* enter = Points->GetPoint(MapPoints::Type::Enter, CarPark, false)) {
        Car->MoveToPoint(*enter, {this, &VisitorCarBehaviour::OnEnterParking});
    }
}

void VisitorCarBehaviour::OnEnterParking() {
    // Begins the glide out of the lane, which may outlast the drive to the place.
    // `LetPassengersOut` therefore checks for it.
    Car->MoveToCenter(1);
    Car->MoveToPoint(*_parkingPointView, {this, &VisitorCarBehaviour::OnArrivedToParking});
}

void VisitorCarBehaviour::OnArrivedToParking() {
    Car->StopEngine();
    // Driving ends slightly short of the point and not quite straight; this sets the car exactly
    // on its place.
    Car->ResetPosition();
    _passengersInside = true;
    // Lets them out now if the body is already at rest. Otherwise `Tick` tries again every frame.
    LetPassengersOut();
    InvokeSystem::StartInvoke({this, &VisitorCarBehaviour::AnnounceArrival}, AnnouncementDelay);
}

void VisitorCarBehaviour::LetPassengersOut() {
    // The body may still be gliding back from the lane to the middle of the bay, over where a passenger gets out.
    if (!_passengersInside || Car->IsShiftingLane()) {
        return;
    }
    // Cleared before the event is raised, so one arrival raises it once.
    _passengersInside = false;
    _parkingPointView->CarArrivedEvent();
}

void VisitorCarBehaviour::AnnounceArrival() {
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::VisitorCarArrived);
}

void VisitorCarBehaviour::MoveToExit() {
    if (PointView* exit = Points->GetPoint(MapPoints::Type::Exit, CarPark, false)) {
        Car->MoveToPoint(*exit, nullptr);
        // The car vanishes after this time, however far it has got towards the exit.
        InvokeSystem::StartInvoke({this, &VisitorCarBehaviour::Hide}, LeavingSeconds);
    }
}

void VisitorCarBehaviour::Hide() {
    _uiFactory->SpawnPoofFx(Car->GetNode().Position(), 1);
    Car->BreakMoving();
    Car->GetNode().SetActive(false);
    // Set before `StartCycle`, so that a call for visitors made from inside it would not be
    // ignored.
    _state = State::Wait;
    _parkingPointView->StartCycle();
}

} // namespace qa
