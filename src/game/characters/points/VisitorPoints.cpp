/*
 * Populates the visitors' points. Idle points spawn one character each, and parking points make
 * sure they have a car. A visitor bay also gives its car a behaviour, calls visitors after a short
 * delay or on reaching the first level, and counts them back in until all have returned.
 */
#include "game/characters/points/VisitorPoints.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/characters/vehicles/VisitorCarBehaviour.h"
#include "game/characters/visitors/FarewellVisitors.h"
#include "game/characters/visitors/Passengers.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

constexpr float CallSeconds = 1;

/// The car below the point or else a new one, which is at home there from now on.
CarView& AdoptCar(PointView& parking) {
    // An inactive car is found as well, so a hidden one is reused and no second car is spawned
    // beside it.
    auto* found = parking.GetNode().FindInChildren<CarView>(Inactive::Include);
    CarView& car = found != nullptr ? *found : Resolve<VehicleFactory>().SpawnVehicle();
    car.GetNode().SetParent(&parking.GetNode());
    car.Init(parking);
    return car;
}

} // namespace

QA_COMPONENT(VisitorIdlePointView);
QA_COMPONENT(JustVisitorIdlePointView);
QA_COMPONENT(ParkingPointView);
QA_COMPONENT(VisitorParkingPointView);

void VisitorIdlePointView::Init() {
    _charactersFactory->SpawnCustomCharacter(MakeBehaviour<ParkingVisitorBehaviour>(*this));
}

void JustVisitorIdlePointView::Init() {
    _charactersFactory->SpawnCustomCharacter(MakeBehaviour<JustVisitorBehaviour>(*this));
}

void ParkingPointView::Init() {
    RoomPointView::Init();
    AdoptCar(*this);
}

void VisitorParkingPointView::Init() {
    RoomPointView::Init();
    // Without an item there is nothing to count or to listen to, so the bay gets no car and calls
    // nobody.
    if (Item() == nullptr) {
        return;
    }
    AdoptCar(*this).AddBehaviour(MakeBehaviour<VisitorCarBehaviour>(BayIndex()));
    const auto points = Item()->GetNode().FindAllInChildren<PointView>(Inactive::Include);
    // Each work place of the item stands for one visitor, and AddCharacter waits for this many.
    _needCharacters = static_cast<int>(std::ranges::count(points, MapPoints::Type::WorkPlace, &PointView::Type));
    StartCycle();
    Item()->Room()->UpgradedEvent += {this, &VisitorParkingPointView::CallAtFirstLevel};
}

int VisitorParkingPointView::BayIndex() const {
    const std::vector<PointView*> bays = _points->GetAllPoints(MapPoints::Type::Parking, RoomType(), false);
    const auto found = std::ranges::find(bays, this);
    // The index counts from 0 among the bays of this room type, so the third one gets 2. A bay
    // that the lookup leaves out gets -1.
    return found != bays.end() ? static_cast<int>(found - bays.begin()) : -1;
}

void VisitorParkingPointView::StartCycle() {
    InvokeSystem::StartInvoke({this, &VisitorParkingPointView::CallVisitors}, CallSeconds);
}

void VisitorParkingPointView::CallVisitors() {
    // Asked when the delay is over, not when it starts. A bay that fails here isn't tried again by
    // the timer; CallAtFirstLevel makes up for it later.
    if (Item() != nullptr && Item()->IsBought() && Item()->Room()->Level() != 0) {
        CallVisitorsEvent();
    }
}

void VisitorParkingPointView::OnItemUpgrade(RoomItemView& /*item*/) {
    CallAtFirstLevel();
}

void VisitorParkingPointView::CallAtFirstLevel() {
    // Upgrades of the room and of the item both lead here, and it is the item's own level that
    // counts, so later levels don't call again.
    if (Item()->Level() == 1) {
        CallVisitors();
    }
}

void VisitorParkingPointView::AddCharacter() {
    // With three needed, the third return sets the count back to 0 and announces them all. The
    // reset comes first, so a new round begun by a listener starts from 0.
    if (++_currentCharacters >= _needCharacters) {
        _currentCharacters = 0;
        AllVisitorsReturned();
    }
}

} // namespace qa
