/*
 * Gives the logics that work on corpses their common handling of corpse and gurney.
 * FetchFromStorage leads through OpenStorage and GetCorpse to the delegate kept in _afterFetching;
 * _currentCorpse must be set and attached to a point before it is called. The gurney is remembered
 * together with its parent node, so ParkTrolley can return it even after Point has changed.
 */
#include "game/characters/work/CorpseRoomLogic.h"

#include "engine/scene/Node.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseStorageView.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr float BlockedRetrySeconds = 0.5F;

} // namespace

void CorpseRoomLogic::Destroy() {
    // Comes first, because ParkTrolley can put the gurney back only while Character is set.
    ParkTrolley();
    _currentCorpse = nullptr;
    _corpseView = nullptr;
    BaseRoomLogic::Destroy();
}

void CorpseRoomLogic::WalkTo(Node& place, Delegate<> next, float stopDistance) {
    Character->GoTo(place, std::move(next), WalkPriority::Work);
    Character->SetStopDistance(stopDistance);
}

void CorpseRoomLogic::WaitFor(CharacterView::EmotionType emotion) {
    if (Character->CurrentEmotion() != emotion) {
        Character->WaitingFor(emotion);
    }
}

bool CorpseRoomLogic::PutOffWhileBlocked(Delegate<> step) const {
    // Drops an earlier retry of the same step, so that repeated calls do not pile up timers.
    InvokeSystem::CancelInvoke(step, true);
    if (Character->Blocked()) {
        InvokeSystem::StartInvoke(std::move(step), BlockedRetrySeconds);
    }
    return Character->Blocked();
}

void CorpseRoomLogic::TakeTrolley() {
    Character->AnimateHandsForward();
    if (CharacterItemView* trolley = CharacterItemView::Find(Point->GetNode(), "trolley")) {
        _trolley = trolley;
        _trolleyPlace = trolley->GetNode().Parent();
        Character->TakeItem(trolley);
    }
}

void CorpseRoomLogic::ParkTrolley() {
    if (_trolley != nullptr && Character != nullptr) {
        Character->PutItem(_trolley, _trolleyPlace);
    }
    _trolley = nullptr;
}

void CorpseRoomLogic::LayOutCorpse() {
    Character->AnimateHandsDown();
    PointView* place = PointView::Find(Point->GetNode(), MapPoints::Type::EmbalmingCorpsePlace);
    // Where the point has no separate corpse place, the corpse is laid on the point itself.
    Character->PutItem(_corpseView, &(place != nullptr ? *place : *Point).GetNode());
    ParkTrolley();
}

void CorpseRoomLogic::FetchFromStorage(Delegate<> next) {
    _afterFetching = std::move(next);
    Character->EndWaiting();
    WalkTo(_currentCorpse->AttachedPoint->GetNode(), {this, &CorpseRoomLogic::OpenStorage}, StorageDistance);
    TakeTrolley();
}

void CorpseRoomLogic::OpenStorage() {
    if (auto* storage = dynamic_cast<CorpseStorageView*>(_currentCorpse->AttachedPoint.Get())) {
        storage->Open();
        // Counted from the opening, the corpse is taken at 0.5 seconds, and at 1 the storage
        // closes and the next step begins. A point that is not a CorpseStorageView has nothing to
        // open, but the corpse is taken from it in the same way.
        InvokeSystem::StartInvoke({storage, &CorpseStorageView::Close}, 2 * HandlingSeconds);
    }
    InvokeSystem::StartInvoke({this, &CorpseRoomLogic::GetCorpse}, HandlingSeconds);
}

void CorpseRoomLogic::GetCorpse() {
    PointView& storage = *_currentCorpse->AttachedPoint;
    _corpseView = storage.GetNode().FindInChildren<CorpseView>();
    Character->TakeItem(_corpseView);
    Points->FreePoint(&storage);
    InvokeSystem::StartInvoke(_afterFetching, HandlingSeconds);
}

// Fills both _currentCorpse and _corpseView, as a fetch would, but the corpse is left at the
// point: the caller must still have the worker take it.
void CorpseRoomLogic::ConjureCorpse(int skin) {
    _currentCorpse = std::make_shared<CorpseObject>();
    _currentCorpse->IsStandIn = true;
    _currentCorpse->AttachTransform(Point);
    _corpseView = &_corpseFactory->SpawnCorpse(Point->GetNode());
    _corpseView->ShowSkin(skin);
}

} // namespace qa
