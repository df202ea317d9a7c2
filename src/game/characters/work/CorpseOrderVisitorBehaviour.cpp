/*
 * Brings a client to a queue place in the hall and, once served, sends it to the exit and removes
 * it. TriggerAction only sets _orderGot; the client starts to leave at the next RunNextStep, which
 * reads that flag.
 */
#include "game/characters/work/CorpseOrderVisitorBehaviour.h"

#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

constexpr float LeavingSeconds = 5;

} // namespace

void CorpseOrderVisitorBehaviour::Init() {
    Character->Config.Type = CharacterType::Visitor;
    Character->TriggerAction += {this, &CorpseOrderVisitorBehaviour::GetOrderResult};
    Character->ShowSkinRandomLocation();
    Character->ShowVisual();
}

void CorpseOrderVisitorBehaviour::RunNextStep() {
    if (_orderGot) {
        MoveToExit();
    } else {
        MoveToRoom();
    }
}

void CorpseOrderVisitorBehaviour::MoveToRoom() {
    if (PointView* place = Points->GetPoint(MapPoints::Type::Queue, CharacterType::Visitor, RoomType::Hall, true)) {
        SetTargetPoint(place);
        Character->GoTo(place->GetNode(), nullptr, WalkPriority::Work);
    }
}

void CorpseOrderVisitorBehaviour::MoveToExit() {
    // Removal depends on this timer, not on arrival, so the client disappears after 5 seconds even
    // if there is no exit point or the walk takes longer.
    InvokeSystem::StartInvoke({this, &CorpseOrderVisitorBehaviour::DestroyCharacter}, LeavingSeconds);
    // Freed before the target is cleared, because the target is this class's only record of the
    // queue place.
    Points->FreePoint(TargetPoint());
    SetTargetPoint(nullptr);
    if (PointView* exit = Points->GetPoint(MapPoints::Type::Exit, CharacterType::Default, RoomType::None, false)) {
        Character->GoTo(exit->GetNode(), nullptr, WalkPriority::Work);
    }
}

void CorpseOrderVisitorBehaviour::DestroyCharacter() {
    _charactersFactory->RemoveCharacterView(*Character);
}

} // namespace qa
