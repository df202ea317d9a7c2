/*
 * Takes one delivered corpse through embalming: it is fetched, laid out, worked on for a progress
 * cycle and wheeled to a storage, after which the gurney goes back. _corpseEmbalmed divides the
 * job in two, and RunNextStep uses it to resume the right half. Either half may have to wait, the
 * first for a delivery and the second for a storage, and FindCorpse or FindStorage is then the
 * callback. In between, arrivals and timers call the next method, until ReturnTrolley ends the
 * job.
 */
#include "game/characters/work/EmbalmingLogic.h"

#include "engine/scene/Node.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseStorageView.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

constexpr float GarageDistance = 0.4F;
constexpr float OpeningSeconds = 0.3F;
constexpr float EmbalmedNoticeSeconds = 0.5F;
constexpr float StoredNoticeSeconds = 1;

} // namespace

void EmbalmingLogic::RunNextStep() {
    if (Character == nullptr || PutOffWhileBlocked({this, &EmbalmingLogic::RunNextStep})) {
        return;
    }
    // A corpse that is chosen but not yet embalmed matches neither branch, since its walks or its
    // cycle are already carrying the job on.
    if (_corpseEmbalmed) {
        FindStorage();
    } else if (_currentCorpse == nullptr) {
        FindCorpse();
    }
}

void EmbalmingLogic::Destroy() {
    _storagePoint = nullptr;
    _corpseEmbalmed = false;
    CorpseRoomLogic::Destroy();
}

void EmbalmingLogic::FindCorpse() {
    // Other methods call FindCorpse directly too. A handler left over from an earlier wait would
    // let a later delivery replace the corpse being worked on.
    _corpseFactory->DeliveredCorpseAdded -= {this, &EmbalmingLogic::FindCorpse};
    _currentCorpse = _corpseFactory->GetCorpseFromDelivered();
    if (_currentCorpse != nullptr) {
        MoveToGetCorpse();
        return;
    }
    _corpseFactory->DeliveredCorpseAdded += {this, &EmbalmingLogic::FindCorpse};
    WaitFor(CharacterView::EmotionType::WaitCorpse);
}

void EmbalmingLogic::MoveToGetCorpse() {
    // A corpse without a place is passed over. The two methods call each other until one with a
    // place turns up or the factory has none left.
    if (_currentCorpse->AttachedPoint == nullptr) {
        FindCorpse();
        return;
    }
    Character->EndWaiting();
    TakeTrolley();
    WalkTo(_currentCorpse->AttachedPoint->GetNode(), {this, &EmbalmingLogic::GetCorpse}, GarageDistance);
}

void EmbalmingLogic::GetCorpse() {
    PointView& place = *_currentCorpse->AttachedPoint;
    _corpseView = place.GetNode().FindInChildren<CorpseView>(Inactive::Include);
    Character->TakeItem(_corpseView);
    Points->FreePoint(&place);
    if (_corpseView != nullptr) {
        WalkTo(Point->GetNode(), {this, &EmbalmingLogic::Embalm});
    } else {
        // There was no figure at the place, which has been freed by now, so the worker tries the
        // next corpse.
        FindCorpse();
    }
}

void EmbalmingLogic::Embalm() {
    LayOutCorpse();
    StartProgressCycle();
    StayAfterCycle();
}

void EmbalmingLogic::EndProgressCycle() {
    BaseRoomLogic::EndProgressCycle();
    Character->Animate({}, 0, true);
    _corpseEmbalmed = true;
    _corpseView->ShowSkin(CorpseObject::EmbalmedSkin);
    _currentCorpse->ChangeSkin(CorpseObject::EmbalmedSkin);
    // While the worker is blocked, the search is left to RunNextStep, which finds _corpseEmbalmed
    // set and goes on from there.
    if (!Character->Blocked()) {
        FindStorage();
    }
    _eventProvider->TriggerEventLater(AppEventType::Tutorial, GameEvents::EmbalmCorpses, EmbalmedNoticeSeconds);
}

void EmbalmingLogic::FindStorage() {
    // FindStorage is reached from RunNextStep, from the end of the cycle and as a callback;
    // without this check, a second call could claim another storage.
    if (_storagePoint != nullptr) {
        return;
    }
    PointView* storage = Points->GetStoragePoint({this, &EmbalmingLogic::FindStorage}, RoomType::Embalming);
    _storagePoint = dynamic_cast<CorpseStorageView*>(storage);
    if (_storagePoint != nullptr) {
        MoveToPutCorpse();
    } else {
        WaitFor(CharacterView::EmotionType::WaitStorage);
    }
}

void EmbalmingLogic::MoveToPutCorpse() {
    Character->EndWaiting();
    TakeTrolley();
    Character->TakeItem(_corpseView);
    InvokeSystem::StartInvoke({this, &EmbalmingLogic::MoveToStorage}, HandlingSeconds);
}

void EmbalmingLogic::MoveToStorage() {
    // Must be done before AddCorpseToEmbalmed, because FetchFromStorage goes to the AttachedPoint
    // of the corpse it is given.
    _currentCorpse->AttachTransform(_storagePoint);
    WalkTo(_storagePoint->GetNode(), {this, &EmbalmingLogic::OpenStorage}, StorageDistance);
}

void EmbalmingLogic::OpenStorage() {
    _storagePoint->Open();
    // From the opening, the corpse goes in at 0.3 seconds and the storage closes at 0.8.
    InvokeSystem::StartInvoke({this, &EmbalmingLogic::PuCorpse}, OpeningSeconds);
}

void EmbalmingLogic::PuCorpse() {
    // The figure goes in before the corpse is listed: once listed, it can be given to another
    // worker, whose GetCorpse looks for the figure under the storage.
    Character->PutItem(_corpseView, &_storagePoint->GetNode());
    _corpseFactory->AddCorpseToEmbalmed(_currentCorpse);
    WalkTo(Point->GetNode(), {this, &EmbalmingLogic::ReturnTrolley});
    InvokeSystem::StartInvoke({_storagePoint, &CorpseStorageView::Close}, HandlingSeconds);
    // The tutorial gets this event for the second time, after the one at the end of the cycle; the
    // tasks get it only here, once the corpse is stored.
    _eventProvider->TriggerEventLater(AppEventType::Tutorial, GameEvents::EmbalmCorpses, StoredNoticeSeconds);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::EmbalmCorpses);
}

void EmbalmingLogic::ReturnTrolley() {
    Character->AnimateHandsDown();
    ParkTrolley();
    End();
}

} // namespace qa
