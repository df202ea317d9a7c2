/*
 * Runs a worker who serves cremation or cryogenic orders, depending on the room type. After an
 * order is found, the slot decides the job: a full one is emptied and its content carried to the
 * client, an empty one is loaded with an embalmed corpse and started. A search that finds nothing
 * leaves _state at its own stage, and RunNextStep repeats that stage when an event calls it.
 * During Working, RunNextStep does nothing, and arrivals and timers lead from method to method.
 * Starting a cycle does not end the job: the worker looks for a slot again, and GiveOrder calls
 * End.
 */
#include "game/characters/work/CorpseOrderRoomLogic.h"

#include "engine/scene/Node.h"
#include "game/characters/behaviours/Loitering.h"
#include "game/characters/points/OrderPoints.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/ui/framework/hud/ProgressBarButton.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseOrder.h"
#include "game/world/corpses/CorpseStorageView.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

/// A worker with a gurney keeps further off than one with an urn.
constexpr float GurneyDistance = 0.4F;
constexpr float UrnDistance = 0.25F;
constexpr float FollowClientSeconds = 10;
constexpr float MoneyFxScale = 0.5F;
constexpr float ServedNoticeSeconds = 0.5F;

} // namespace

CorpseOrderRoomLogic::CorpseOrderRoomLogic(RoomPointView* point, RoomType roomType)
    : CorpseRoomLogic(point), _roomType(roomType) {}

void CorpseOrderRoomLogic::RunNextStep() {
    switch (_state) {
        case State::None:
        case State::FindOrder:
            FindOrder();
            break;
        case State::FindCorpsePlace:
            FindCorpsePlace();
            break;
        case State::FindCorpse:
            FindCorpse();
            break;
        case State::Working:
            break;
    }
}

// Finding something to do.

Event<>& CorpseOrderRoomLogic::OrderAdded() const {
    return IsCryogenic() ? _corpseFactory->CryogenicOrderAdded : _corpseFactory->CremationOrderAdded;
}

void CorpseOrderRoomLogic::FindOrder() {
    // Removed before each try and added again only on failure, so the handler is never attached
    // twice, nor left behind once an order is found.
    OrderAdded() -= {this, &CorpseOrderRoomLogic::RunNextStep};
    _corpseOrder = _corpseFactory->GetCorpseOrder(_roomType);
    if (_corpseOrder != nullptr) {
        FindCorpsePlace();
    } else {
        OrderAdded() += {this, &CorpseOrderRoomLogic::RunNextStep};
    }
}

void CorpseOrderRoomLogic::FindCorpsePlace() {
    _state = State::FindCorpsePlace;
    StopWaiting();
    Points->RemoveFromQueue(*this);
    auto* slot = dynamic_cast<CorpseOfferCyclePointView*>(Points->GetOrderCorpsePlace(*this, _roomType));
    if (slot == nullptr) {
        // _state stays at FindCorpsePlace, so the next RunNextStep asks for a slot again. The
        // storage bubble is shown only if the order is still Preparing; otherwise the worker just
        // strolls.
        StartWaiting();
        if (_corpseOrder != nullptr && _corpseOrder->State() == CorpseOrderState::Preparing) {
            WaitFor(CharacterView::EmotionType::WaitStorage);
        }
        return;
    }
    Character->EndWaiting();
    // From here on the inherited helpers work on the slot as well: TakeTrolley, for one, looks for
    // the gurney from Point.
    Point = slot;
    _cyclePointView = slot;
    _cremationView = slot->Item()->GetNode().FindInChildren<CremationItemView>();
    if (slot->IsFull()) {
        MoveToClear();
    } else {
        FindCorpse();
    }
}

void CorpseOrderRoomLogic::FindCorpse() {
    StopWaiting();
    _corpseFactory->EmbalmedCorpseAdded -= {this, &CorpseOrderRoomLogic::RunNextStep};
    _currentCorpse = _corpseFactory->GetCorpseFromEmbalmed();
    // Set before the worker is sent off, so that a RunNextStep during the fetch changes nothing.
    // The last branch takes it back when there is no corpse.
    _state = State::Working;
    if (_currentCorpse != nullptr) {
        FetchFromStorage({this, &CorpseOrderRoomLogic::MoveToStartCycle});
    } else if (_tutorial->CurrentTutorialId() == TutorialIds::Cremation) {
        // This stands in for FetchFromStorage, so it has to leave the same things behind: the
        // gurney fetched, _corpseView set and the corpse taken by the worker.
        TakeTrolley();
        ConjureCorpse(CorpseObject::PlainSkin);
        Character->TakeItem(_corpseView);
        MoveToStartCycle();
    } else {
        _state = State::FindCorpse;
        _corpseFactory->EmbalmedCorpseAdded += {this, &CorpseOrderRoomLogic::RunNextStep};
        StartWaiting();
    }
}

// Strolling meanwhile.

void CorpseOrderRoomLogic::StartWaiting() {
    for (PointView* spot : Points->GetAllPoints(MapPoints::Type::IdleWalk, _roomType, false)) {
        // The event does more than serve the stroll: it calls RunNextStep, so an idle spot that
        // becomes available also repeats the search for a slot or a corpse.
        spot->OnAvailable += {this, &CorpseOrderRoomLogic::RunNextStep};
    }
    MoveToIdlePoint();
}

void CorpseOrderRoomLogic::StopWaiting() {
    for (PointView* spot : Points->GetAllPoints(MapPoints::Type::IdleWalk, _roomType, false)) {
        spot->OnAvailable -= {this, &CorpseOrderRoomLogic::RunNextStep};
    }
    // Drops the next stroll that WaitInPoint has put off. Left pending, it would send the worker
    // to an idle spot in the middle of a job.
    InvokeSystem::CancelInvoke({this, &CorpseOrderRoomLogic::MoveToIdlePoint});
}

void CorpseOrderRoomLogic::MoveToIdlePoint() {
    // With no spot to go to, the stroll ends here and no new pause is started; the worker then
    // stays until an event calls RunNextStep.
    if (PointView* spot = Points->GetRandomPoint(MapPoints::Type::IdleWalk, _roomType)) {
        Character->GoTo(spot->GetNode(), {this, &CorpseOrderRoomLogic::WaitInPoint}, WalkPriority::Stroll);
        SetTargetPoint(spot);
    }
}

void CorpseOrderRoomLogic::WaitInPoint() {
    Loitering::MaybeSettle(*Character);
    Loitering::AfterPause({this, &CorpseOrderRoomLogic::MoveToIdlePoint});
}

// Loading the slot.

void CorpseOrderRoomLogic::MoveToStartCycle() {
    SetTargetPoint(Point);
    WalkTo(Point->GetNode(), {this, &CorpseOrderRoomLogic::StartOrderCycle});
}

void CorpseOrderRoomLogic::StartOrderCycle() {
    // Checked before anything is touched, so the step can be retried every half second without
    // opening the slot twice.
    if (PutOffWhileBlocked({this, &CorpseOrderRoomLogic::StartOrderCycle})) {
        return;
    }
    Character->AnimateHandsDown();
    _cremationView->Open();
    // Loading takes a second in all: the slot opens at 0, the corpse goes in at 0.5, and at 1 the
    // cycle starts and the slot closes.
    InvokeSystem::StartInvoke({this, &CorpseOrderRoomLogic::PutCorpseToStart}, HandlingSeconds);
}

void CorpseOrderRoomLogic::PutCorpseToStart() {
    // The corpse must hang under the slot's view, because OpenItemToGetCorpse later searches that
    // view's children for it.
    Character->PutItem(_corpseView, &_cremationView->GetNode());
    ParkTrolley();
    _cremationView->StartCremation();
    InvokeSystem::StartInvoke({this, &CorpseOrderRoomLogic::StartCycle}, HandlingSeconds);
}

void CorpseOrderRoomLogic::StartCycle() {
    StartProgressCycle();
    StayAfterCycle();
    _cyclePointView->StartWorking();
    if (const Node* barPlace = _cremationView->ProgressbarPosition()) {
        Point->UpdateProgressBarPosition(barPlace->Position());
    }
    Points->FreePoint(Point);
    _cremationView->Close();

    if (_corpseOrder != nullptr && _corpseOrder->State() != CorpseOrderState::Completed) {
        // GetCycleProgress gives null for a slot whose cycle is over, so this relies on
        // StartProgressCycle having run above.
        GameProgress& cycle = *Point->GetCycleProgress();
        _corpseOrder->SetProgress(cycle);
        if (ProgressBarButton* button = _uiFactory->GetProgressBarButton()) {
            button->StartProgress(cycle);
        }
    }
    // Comes last because it may replace Point, _cyclePointView and _cremationView with those of
    // another slot; whatever concerns the cycle just started must be done before it.
    FindCorpsePlace();
}

// The worker may be at another slot by now. The one that has finished has no timer left, and has removed its own bar.
void CorpseOrderRoomLogic::EndProgressCycle() {
    // Hence the whole room is searched instead of using Point. If one slot has finished and
    // another is still running, only the first loses its handler, and the second can still report
    // its end.
    for (PointView* point : Points->GetAllPoints(MapPoints::Type::RoomCycle, _roomType, false)) {
        auto* slot = dynamic_cast<RoomPointView*>(point);
        if (slot != nullptr && slot->GetCycleProgress() == nullptr) {
            slot->CycleDelayComplete -= {this, &CorpseOrderRoomLogic::EndProgressCycle};
        }
    }
    if (_corpseOrder != nullptr) {
        _corpseOrder->Complete();
    }
}

// Serving the client.

void CorpseOrderRoomLogic::MoveToClear() {
    _state = State::Working;
    // A capsule is emptied onto the gurney, so the worker stops 0.4 short of it. At the oven no
    // gurney is taken, and the worker walks right up.
    WalkTo(Point->GetNode(), {this, &CorpseOrderRoomLogic::OpenItemToGetCorpse}, IsCryogenic() ? GurneyDistance : 0);
}

void CorpseOrderRoomLogic::OpenItemToGetCorpse() {
    Character->AnimateHandsForward();
    _cremationView->EndCremation();
    _cremationView->Open();
    if (IsCryogenic()) {
        TakeTrolley();
    }
    // Looked up in the slot itself, because _corpseView may be null or still refer to the corpse
    // this worker loaded last.
    _corpseView = _cremationView->GetNode().FindInChildren<CorpseView>();
    if (_corpseView != nullptr) {
        _corpseView->ShowSkin(IsCryogenic() ? CorpseObject::CryogenicSkin : CorpseObject::CrematedSkin);
    }
    InvokeSystem::StartInvoke({this, &CorpseOrderRoomLogic::GetCorpseFromCyclePoint}, HandlingSeconds);
}

void CorpseOrderRoomLogic::GetCorpseFromCyclePoint() {
    Character->TakeItem(_corpseView);
    Points->FreePoint(Point);
    // Clearing the slot is also what yields the client, so GoToClient can only be scheduled
    // usefully after this.
    _orderClient = _cyclePointView->Clear();
    InvokeSystem::StartInvoke({_cremationView, &CorpseStorageView::Close}, HandlingSeconds);
    InvokeSystem::StartInvoke({this, &CorpseOrderRoomLogic::GoToClient}, HandlingSeconds);
    // GoToClient is scheduled twice, at 0.5 and at 10 seconds; the second call starts the walk to
    // the client anew.
    InvokeSystem::StartInvoke({this, &CorpseOrderRoomLogic::GoToClient}, FollowClientSeconds);
}

void CorpseOrderRoomLogic::GoToClient() {
    if (_orderClient != nullptr) {
        WalkTo(_orderClient->GetNode(), {this, &CorpseOrderRoomLogic::GiveOrder},
               IsCryogenic() ? GurneyDistance : UrnDistance);
    }
}

void CorpseOrderRoomLogic::GiveOrder() {
    Character->AnimateHandsDown();
    if (_corpseView != nullptr) {
        // Put down with no new parent, so that the worker no longer holds the corpse when the
        // factory removes it.
        Character->PutItem(_corpseView, nullptr);
        _corpseFactory->RemoveCorpse(_corpseView);
    }
    ParkTrolley();
    Character->ShowMoneyFx(Character->GetNode().Position(), MoneyFxScale);
    if (_orderClient != nullptr) {
        // The order matters for a client run by CorpseOrderVisitorBehaviour: TriggerAction sets
        // the flag by which its next step chooses the exit. The other way round, it would head for
        // the queue again.
        _orderClient->TriggerAction();
        _orderClient->NextBehaviourStep();
    }
    const GameEvents served = IsCryogenic() ? GameEvents::CryogenEnded : GameEvents::CremationEnded;
    _eventProvider->TriggerEventLater(AppEventType::Tutorial, served, ServedNoticeSeconds);
    _eventProvider->TriggerEventLater(AppEventType::Tasks, served, ServedNoticeSeconds);
    End();
}

} // namespace qa
