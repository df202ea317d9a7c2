/*
 * Runs a hearse driver's round as a chain of callbacks, in which the end of a walk, drive, turn or
 * delay starts the next step. The first half drives to an event and back to the garage; the second
 * carries the corpse from the car to a storage point. _storageNeed tells RunNextStep which half to
 * enter. The car is found once, in the constructor, and the other fields hold the state of one
 * round until Destroy clears them.
 */
#include "game/characters/vehicles/FuneralDriverLogic.h"

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Node.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/ITownEvents.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

constexpr float TurnSeconds = 1;
/// Both turns go to the left, across the road. The second stops just short, so that steering finishes it the same way.
constexpr float TurnOnArriving = -180;
constexpr float TurnOnLeaving = -179;
constexpr float PickUpSeconds = 0.5F;
constexpr float StorageStopDistance = 0.3F;

// Climbs from the work point to its room item and searches down from there for the car, inactive
// ones included. Null when either is missing, and FindEvent then starts no drive.
CarView* HearseOf(const PointView& workPoint) {
    const auto* item = workPoint.GetNode().FindInParents<RoomItemView>(Inactive::Include);
    return item != nullptr ? item->GetNode().FindInChildren<CarView>(Inactive::Include) : nullptr;
}

} // namespace

FuneralDriverLogic::FuneralDriverLogic(const PointView& workPoint) : _car(HearseOf(workPoint)) {}

void FuneralDriverLogic::RunNextStep() {
    if (_storageNeed) {
        FindStorage();
    } else {
        FindEvent();
    }
}

void FuneralDriverLogic::Tick(float /*deltaTime*/) {
    if (_car != nullptr) {
        // Copied on every tick, so a change of the driver's boost reaches the car in the middle of
        // a drive.
        _car->SpeedBoost = Character->RoomSpeedBoost();
    }
}

void FuneralDriverLogic::Destroy() {
    _currentEventPointView = nullptr;
    _rotated = false;
    _storageNeed = false;
    _storagePoint = nullptr;
    _characterParent = nullptr;
    _trolley = nullptr;
    _corpse = nullptr;
    EntityBehaviourBase::Destroy();
}

// The drive.

void FuneralDriverLogic::FindEvent() {
    _levelEventsFactory->OnEventCreated -= {this, &FuneralDriverLogic::RunNextStep};
    if (_car == nullptr || _car->DriverPoint() == nullptr) {
        return;
    }
    // The handler was removed above because this method also runs from OnEventCreated. It goes
    // back on only when the queue is empty, so a driver on the road is not called to a second
    // event.
    _currentEventPointView = _levelEventsFactory->GetEventFromQueue();
    if (_currentEventPointView != nullptr) {
        MoveToCar();
    } else {
        _levelEventsFactory->OnEventCreated += {this, &FuneralDriverLogic::RunNextStep};
    }
}

void FuneralDriverLogic::MoveToCar() {
    Node& door = _car->DriverPoint()->GetNode();
    Character->GoTo(door, {this, &FuneralDriverLogic::MoveToExit}, WalkPriority::Work);
    // Until the tutorial is finished the driver is hidden and set down at the car door, the goal
    // of the walk just ordered, instead of being seen on the way.
    if (!_flags->Has(GameFlag::TutorialFinished)) {
        Character->HideVisual();
        Character->ForceMoveTo(&door);
    }
}

void FuneralDriverLogic::MoveToExit() {
    // Remembered for ArriveToParking, which gives it back. Until then the hidden driver hangs
    // under the car's node and travels along with it.
    _characterParent = Character->GetNode().Parent();
    Character->GetNode().SetParent(&_car->GetNode());
    Character->HideVisual();
    if (PointView* exit = Points->GetPoint(MapPoints::Type::Exit, RoomType::Garage, false)) {
        _car->MoveToPoint(*exit, {this, &FuneralDriverLogic::MoveToEvent});
    } else {
        MoveToEvent();
    }
}

void FuneralDriverLogic::MoveToEvent() {
    _car->MoveToPoint(_currentEventPointView->CarTargetPoint(), {this, &FuneralDriverLogic::StartRoomCycle});
    _car->MoveToRoadLine(Character->RoomSpeedBoost());
}

void FuneralDriverLogic::StartRoomCycle() {
    // Seen from the car, a negative x lies to the left, across the road. A target at x = -2 makes
    // the hearse turn before the event starts; at x = 1.5 the event starts at once and the turn is
    // left for the way back.
    _rotated = _car->GetNode().ToLocal(_currentEventPointView->CarTargetPoint().GetNode().Position()).x < 0;
    if (_rotated) {
        TurnHearse(TurnOnArriving, &FuneralDriverLogic::StartEvent);
    } else {
        StartEvent();
    }
}

void FuneralDriverLogic::StartEvent() {
    _car->StopEngine();
    // Subscribed before the arrival is reported, so that an animation completing within that call
    // is still heard.
    _currentEventPointView->OnCompleteAnimation += {this, &FuneralDriverLogic::EndEventAnimation};
    _currentEventPointView->OnCarArrived(*_car);
}

void FuneralDriverLogic::EndEventAnimation() {
    // Each visit subscribes anew, so a handler left behind would run again when the same point
    // completes a later event.
    _currentEventPointView->OnCompleteAnimation -= {this, &FuneralDriverLogic::EndEventAnimation};
    _levelEventsFactory->OnFreeEventPoint(*_currentEventPointView);
    MoveToParking();
}

void FuneralDriverLogic::MoveToParking() {
    PointView* enter = Points->GetPoint(MapPoints::Type::Enter, RoomType::Garage, false);
    if (enter == nullptr) {
        MoveToParkingPlace();
        return;
    }
    // StartTravel drives to the target point, so it has to be set before StartMovingToParking
    // runs, whether that is now or after the turn.
    _car->SetTargetPoint(enter);
    // A hearse that turned on arriving already faces the way back. Otherwise it turns now, which
    // makes one turn a round.
    if (_rotated) {
        StartMovingToParking();
    } else {
        TurnHearse(TurnOnLeaving, &FuneralDriverLogic::StartMovingToParking);
    }
}

void FuneralDriverLogic::StartMovingToParking() {
    _car->StartTravel();
    _car->OnReached += {this, &FuneralDriverLogic::MoveToParkingPlace};
}

void FuneralDriverLogic::MoveToParkingPlace() {
    _car->SetTargetPoint(nullptr);
    _car->MoveToCenter(Character->RoomSpeedBoost());
    _car->StartTravel();
    _car->OnReached += {this, &FuneralDriverLogic::ArriveToParking};
}

void FuneralDriverLogic::ArriveToParking() {
    _car->ResetPosition();
    _car->StopEngine();
    Character->GetNode().SetParent(_characterParent);
    // The car has been put in its place by now, so the door's position is the final one. The
    // driver is back under the old parent before being moved and shown.
    Character->ForceMoveTo(_car->DriverPoint()->GetNode().Position());
    Character->ShowVisual();
    // Set before RunNextStep, which would otherwise look for another event instead of a storage
    // point.
    _storageNeed = true;
    _car->OpenBack();
    RunNextStep();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CorpseDelivered);
}

void FuneralDriverLogic::TurnHearse(float degrees, Step onTurned) {
    _car->StartEngine();
    TweenTurn(_car->GetNode(), Axis::Y, degrees, TurnSeconds)
        .Eased(Ease::InOutSine)
        .OwnedBy(*this)
        .OnComplete({this, onTurned});
}

// The unloading.

bool FuneralDriverLogic::FindStorage() {
    // Null means no storage is to be had yet. The driver then shows the waiting emotion, and the
    // callback passed here makes the next attempt.
    _storagePoint = Points->GetStoragePoint({this, &FuneralDriverLogic::OnAvailableStorage}, RoomType::Garage);
    if (_storagePoint == nullptr) {
        Character->WaitingFor(CharacterView::EmotionType::WaitTrolley);
        return false;
    }
    Character->EndWaiting();
    _trolley = _storagePoint->GetNode().FindInChildren<CharacterItemView>(Inactive::Include);
    if (HasTrolley()) {
        MoveToTrolley();
    } else {
        MoveToTakeCorpse();
    }
    return true;
}

void FuneralDriverLogic::OnAvailableStorage() {
    // The driver leaves the queue only after getting a point; a failed attempt keeps the place in
    // it.
    if (FindStorage()) {
        Points->RemoveFromQueue(*this);
    }
}

void FuneralDriverLogic::MoveToTrolley() {
    WalkToStorage(&FuneralDriverLogic::TakeTrolley);
}

void FuneralDriverLogic::TakeTrolley() {
    Character->TakeItem(_trolley);
    Character->AnimateHandsForward();
    MoveToTakeCorpse();
}

void FuneralDriverLogic::MoveToTakeCorpse() {
    for (const PointView* point : _car->GetNode().FindAllInChildren<PointView>()) {
        // The driver stands at the first free point of this type on the car that serves the
        // character's type, not at the point where the corpse lies.
        if (point->Type() == MapPoints::Type::FarewellPlace && point->IsAvailable() && point->Serves(CharacterType())) {
            Character->GoTo(point->GetNode(), {this, &FuneralDriverLogic::TakeCorpse}, WalkPriority::Work);
            return;
        }
    }
}

void FuneralDriverLogic::TakeCorpse() {
    // GetCorpse also has the rear door close after 1 second. The driver walks off after 0.5, so it
    // shuts behind him half a second later.
    _corpse = _car->GetCorpse();
    Character->AnimateHandsForward();
    Character->TakeItem(_corpse, "corpse");
    InvokeSystem::StartInvoke({this, &FuneralDriverLogic::MoveToPutCorpse}, PickUpSeconds);
}

void FuneralDriverLogic::MoveToPutCorpse() {
    WalkToStorage(&FuneralDriverLogic::PutCorpse);
}

void FuneralDriverLogic::PutCorpse() {
    Character->AnimateHandsDown();
    // A trolley goes back to the storage point as a whole, and the corpse is not put down
    // separately. Otherwise the corpse is laid on the item found at the point, or on the point
    // itself if there is none.
    if (HasTrolley()) {
        Character->PutItem(_trolley, &_storagePoint->GetNode());
    } else if (_corpse != nullptr) {
        Character->PutItem(_corpse, _trolley != nullptr ? &_trolley->GetNode() : &_storagePoint->GetNode());
    }
    const auto corpse = std::make_shared<CorpseObject>();
    // The new object is tied to the storage point, not to the view that was carried, and is made
    // even if the car held none. Destroy clears _storagePoint, so this has to be done before End.
    corpse->AttachTransform(_storagePoint);
    _corpseFactory->AddCorpseToDelivered(corpse);
    End();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CorpseDelivered);
}

void FuneralDriverLogic::WalkToStorage(Step onReached) {
    Character->GoTo(_storagePoint->GetNode(), {this, onReached}, WalkPriority::Work);
    Character->SetStopDistance(StorageStopDistance);
}

// An item with another key does not count: the driver does not fetch it, but PutCorpse still uses
// it as the place for the corpse.
bool FuneralDriverLogic::HasTrolley() const {
    return _trolley != nullptr && _trolley->Key() == "trolley";
}

} // namespace qa
