/*
 * Drives the catafalque through one delivery. Init sends it from the spawn point to the cemetery
 * stop; SetParams may then divert it to a map point, where it waits for the point's
 * OnCompleteAnimation before driving on. Stop raises OnCorpseDelivered, and a later MoveAway takes
 * the car back to the spawn point, where End removes it. Both road points are optional, and a
 * drive whose goal is absent counts as finished at once, so the chain of callbacks goes on.
 */
#include "game/events/map/CollectionCarBehaviour.h"

#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

/// It pulls out into its lane more briskly than it pulled in.
constexpr float LeavingLaneSpeed = 2;

} // namespace

void CollectionCarBehaviour::Init() {
    _spawnPoint = Points->GetPoint(MapPoints::Type::CarSpawn, RoomType::FuneralVisitorParking, false);
    _stopPoint = Points->GetPoint(MapPoints::Type::Exit, CharacterType::Default, RoomType::Cemetery, false);
    Car->SetSkin(CarView::SkinType::Catafalque);
    Car->UpdateSpeed(Car->CruisingSpeed());
    Car->GetNode().SetActive(true);
    Log::Info("CollectionCarBehaviour {}", Car->GetNode().Name());
    // Without a spawn point the car starts at the stop itself; with neither point it is not placed
    // at all.
    if (PointView* start = _spawnPoint != nullptr ? _spawnPoint.Get() : _stopPoint.Get()) {
        Car->PlaceAt(*start);
    }
    Car->MoveToRoadLine(0);
    DriveToStop();
    Car->StartShine();
}

void CollectionCarBehaviour::SetParams(MapEventPointView& point) {
    // Init has already sent the car toward the cemetery, so that drive is broken off before the
    // car is set down at the point.
    Car->BreakMoving();
    PointView& target = point.CarTargetPoint();
    Car->PlaceAt(target);
    Car->MoveToPoint(target, nullptr);
    _currentEventPointView = &point;
    // Subscribed before the point hears of the car, so a scene that completes within OnCarArrived
    // is not missed.
    point.OnCompleteAnimation.AddOnce({this, &CollectionCarBehaviour::EndEventAnimation});
    point.OnCarArrived(*Car);
}

void CollectionCarBehaviour::EndEventAnimation(MapEventPointView& point) {
    point.OnCompleteAnimation -= {this, &CollectionCarBehaviour::EndEventAnimation};
    Car->MoveToRoadLine(0);
    // What the point put in the back is not carried to the cemetery: the coffin is the porters'.
    if (CorpseView* corpse = Car->GetCorpse()) {
        _corpseFactory->RemoveCorpse(corpse);
    }
    DriveToStop();
}

void CollectionCarBehaviour::DriveToStop() {
    if (_stopPoint != nullptr) {
        Car->MoveToPoint(*_stopPoint, {this, &CollectionCarBehaviour::Stop});
    } else {
        Stop();
    }
}

void CollectionCarBehaviour::Stop() {
    if (_stopPoint != nullptr) {
        Car->PlaceAt(*_stopPoint);
    }
    Car->MoveToCenter(0);
    // The handlers are copied and the event emptied before the call, so a handler may subscribe
    // again for another delivery without being wiped out by the clear.
    const Event<> delivered = OnCorpseDelivered;
    OnCorpseDelivered.Clear();
    delivered();
}

void CollectionCarBehaviour::MoveAway() {
    Car->MoveToRoadLine(LeavingLaneSpeed);
    if (_spawnPoint != nullptr) {
        Car->MoveToPoint(*_spawnPoint, {this, &CollectionCarBehaviour::End});
    } else {
        End();
    }
}

void CollectionCarBehaviour::End() {
    // The pointer is taken before the base class ends the behaviour, so removing the vehicle does
    // not depend on what Car holds afterwards.
    CarView* car = Car;
    EntityBehaviourBase::End();
    if (car != nullptr) {
        _vehicleFactory->RemoveVehicle(*car);
    }
}

void CollectionCarBehaviour::Destroy() {
    if (Car != nullptr) {
        Car->StopShine();
    }
    // If the behaviour goes while a scene is still playing, the point must not keep a handler to
    // it.
    if (_currentEventPointView != nullptr) {
        _currentEventPointView->OnCompleteAnimation -= {this, &CollectionCarBehaviour::EndEventAnimation};
    }
    EntityBehaviourBase::Destroy();
}

} // namespace qa
