/*
 * Runs the visits of passengers, who are hidden at their start point between trips. A visit goes
 * from Waiting through MovingToFarewell and Farewell, and back to Waiting in ArriveToCar; walks
 * and timers call the next method. The base class handles appearing, returning and hiding, while
 * each subclass chooses the place in GoFarewell and what follows the mourning. The one who comes
 * by bus also passes the meter before returning.
 */
#include "game/characters/visitors/Passengers.h"

#include "engine/scene/Node.h"
#include "game/characters/points/VisitorPoints.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/world/points/DonationPointView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

constexpr float MourningSeconds = 10;
constexpr float TutorialMourningSeconds = 5;
constexpr float DonationNoticeSeconds = 0.5F;

} // namespace

PassengerBehaviour::PassengerBehaviour(PointView& startPoint) : _startPoint(&startPoint) {
    IsRepeatable = true;
}

void PassengerBehaviour::Init() {
    MournerBehaviour::Init();
    Character->HideVisual();
    Character->ForceMoveTo(&_startPoint->GetNode());
    // The bay is not looked for above the point but beside it: up to the room item, then down
    // through that item's children. If either search fails, _parking stays null and no arrival
    // event is subscribed to here.
    if (const auto* item = _startPoint->GetNode().FindInParents<RoomItemView>(Inactive::Include)) {
        _parking = item->GetNode().FindInChildren<VisitorParkingPointView>(Inactive::Include);
    }
    if (_parking != nullptr) {
        _parking->CarArrivedEvent += {this, &PassengerBehaviour::OnCarArrived};
    }
}

void PassengerBehaviour::RunNextStep() {
    // A new step matters only on the way to a place. The place already taken is given back first,
    // because GoFarewell takes one again.
    if (_state == State::MovingToFarewell) {
        StopMourning();
        GoFarewell();
    }
}

bool PassengerBehaviour::Spawn() {
    if (_state != State::Waiting) {
        return false;
    }
    Character->ShowSkinVisitorRandomLocation();
    // Has to come before GoFarewell, since the bus visitor's version returns at once while the
    // character is hidden.
    Character->ShowVisual();
    _state = State::MovingToFarewell;
    GoFarewell();
    return true;
}

void PassengerBehaviour::MoveToCar() {
    StopMourning();
    _state = State::MovingToParking;
    StrollTo(*_startPoint, {this, &PassengerBehaviour::ArriveToCar});
}

void PassengerBehaviour::ArriveToCar() {
    Character->HideVisual();
    // Spawn accepts only a Waiting visitor, so this is what lets the same one come out again.
    _state = State::Waiting;
    if (_parking != nullptr) {
        _parking->AddCharacter();
    }
    End();
}

// By car.

void ParkingVisitorBehaviour::GoFarewell() {
    PointView* place = FindPlace(RoomType::Farewell);
    if (place == nullptr) {
        place = FindPlace(RoomType::Cemetery);
    }
    if (place != nullptr) {
        GoToPlace(*place, {this, &ParkingVisitorBehaviour::Farewell});
    } else {
        // Neither room has a free place, so the visitor walks back without having mourned.
        MoveToCar();
    }
}

void ParkingVisitorBehaviour::Farewell() {
    _state = State::Farewell;
    Mourn();
    InvokeSystem::StartInvoke({this, &ParkingVisitorBehaviour::MoveToCar}, MourningSeconds);
}

// By bus.

void VisitorBehaviour::OnCarArrived() {
    if (_state == State::Waiting) {
        _state = State::MovingToFarewell;
        GoFarewell();
    }
}

void VisitorBehaviour::GoFarewell() {
    if (Character->IsHidden()) {
        return;
    }
    PointView* place = Random::RandomValue(
        Points->GetAllPoints(MapPoints::Type::WorkPlace, CharacterType::Visitor, RoomType::Cemetery, true));
    if (place == nullptr) {
        // No walk back here: the visitor is hidden where it stands and is Waiting again.
        ArriveToCar();
        return;
    }
    _grave = place->GetNode().FindInParents<GravePointView>();
    if (_grave != nullptr) {
        // Subscribed before the walk, so a grave cleared while the visitor is still on its way
        // also sends it on to the meter.
        _grave->Cleared.AddOnce({this, &VisitorBehaviour::GoMakeDonation});
    }
    GoToPlace(*place, {this, &VisitorBehaviour::Farewell});
}

void VisitorBehaviour::Farewell() {
    _state = State::Farewell;
    Mourn();
    InvokeSystem::StartInvoke({this, &VisitorBehaviour::GoMakeDonation},
                              _flags->Has(GameFlag::TutorialRunning) ? TutorialMourningSeconds : MourningSeconds);
}

// The visit ends once: when its time is up or when the grave is cleared, whichever comes first.
void VisitorBehaviour::GoMakeDonation() {
    // Either trigger leaves the other one pending, so both are dropped. If the grave is cleared 4
    // seconds into a mourning of 10, the timer has 6 left and would otherwise send the visitor to
    // the meter a second time.
    InvokeSystem::CancelInvoke({this, &VisitorBehaviour::GoMakeDonation});
    if (_grave != nullptr) {
        _grave->Cleared -= {this, &VisitorBehaviour::GoMakeDonation};
    }
    StopMourning();
    if (PointView* meter = FindMeter()) {
        Character->GoTo(meter->GetNode(), {this, &VisitorBehaviour::MakeDonation}, WalkPriority::Stroll);
    } else {
        MoveToCar();
    }
}

void VisitorBehaviour::MakeDonation() {
    // The meter is looked up again on arrival. If there is none, or the point is of another type,
    // no cash is added, but the way back and the event follow all the same.
    if (auto* meter = dynamic_cast<DonationPointView*>(FindMeter())) {
        meter->AddCash();
    }
    MoveToCar();
    _eventProvider->TriggerEventLater(AppEventType::Tutorial, GameEvents::VisitorDonated, DonationNoticeSeconds);
}

PointView* VisitorBehaviour::FindMeter() const {
    return Points->GetPoint(MapPoints::Type::PayParking, CharacterType::Visitor, RoomType::None, false);
}

} // namespace qa
