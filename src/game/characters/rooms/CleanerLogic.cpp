/*
 * Leads a cleaner with a trolley from one pile of trash to the next. RunNextStep chooses a pile
 * and walks there, ArriveToCleaning leaves the trolley, takes the tool and goes on to the cycle,
 * and EndProgressCycle cleans the pile. BreakCycle then picks between another pile and the way
 * home, where End puts everything back. A tap on the chosen pile leads to BreakCycle too, even
 * while the cleaner is still walking. With no trash, the cleaner strolls and looks again after a
 * pause.
 */
#include "game/characters/rooms/CleanerLogic.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "game/characters/behaviours/Loitering.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/world/points/ClickableTrashView.h"
#include "game/world/points/ITownEvents.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/RoomPointView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr int TrashPerRound = 3;
/// How far from the trash the cart is left.
constexpr float CartDistance = 0.6F;

ClickableTrashView* FindTrash() {
    return Resolve<ITownEvents>().GetClickableTrash();
}

} // namespace

void CleanerLogic::RunNextStep() {
    SelectTrash(FindTrash());
    if (_selectedTrash == nullptr) {
        MoveToIdlePoint();
        return;
    }
    Character->GoTo(_selectedTrash->GetNode(), {this, &CleanerLogic::ArriveToCleaning}, WalkPriority::Stroll);
    Character->SetStopDistance(CartDistance);
    // Once found, the trolley is kept for the whole round. Its parent has to be read before the
    // cleaner first takes hold of it, or its home would be lost.
    if (_trolley == nullptr) {
        _trolley = CharacterItemView::Find(Point->GetNode(), "trolley");
        _trolleyPoint = _trolley != nullptr ? _trolley->GetNode().Parent() : nullptr;
    }
    TakeCart();
}

void CleanerLogic::End() {
    Character->AnimateHandsDown();
    if (_trolley != nullptr) {
        Character->PutItem(_trolley, _trolleyPoint);
    }
    PutToolBack();
    // The work place is what has to be freed, not wherever the cleaner last stood.
    SetTargetPoint(Point);
    BaseRoomLogic::End();
}

void CleanerLogic::Destroy() {
    // The work place hands this same object to its next cleaner, whose round must start at 0 with
    // nothing in hand.
    _trashCleaned = 0;
    _selectedTrash = nullptr;
    _trolley = nullptr;
    _toolItem = nullptr;
    BaseRoomLogic::Destroy();
}

void CleanerLogic::StartProgressCycle() {
    BaseRoomLogic::StartProgressCycle();
    // The base would end the visit with the cycle. Here BreakCycle decides that, as more trash may
    // be waiting.
    StayAfterCycle();
}

void CleanerLogic::EndProgressCycle() {
    // Another cleaner may have got there first.
    if (_selectedTrash != nullptr && _selectedTrash->GetNode().IsActive()) {
        _selectedTrash->Clean(false);
    }
    BreakCycle();
}

void CleanerLogic::MoveToIdlePoint() {
    PointView* spot = Points->GetRandomPoint(MapPoints::Type::IdleWalk, RoomType::Cleaner);
    if (spot == nullptr) {
        Loitering::AfterPause({this, &CleanerLogic::RunNextStep});
        return;
    }
    Character->GoTo(spot->GetNode(), {this, &CleanerLogic::WaitInPoint}, WalkPriority::Stroll);
    SetTargetPoint(spot);
}

void CleanerLogic::WaitInPoint() {
    Loitering::MaybeSettle(*Character);
    Loitering::AfterPause({this, &CleanerLogic::RunNextStep});
}

void CleanerLogic::ArriveToCleaning() {
    PointView* cleaningPoint =
        _selectedTrash != nullptr ? PointView::Find(_selectedTrash->GetNode(), MapPoints::Type::RoomCycle) : nullptr;
    // The pile may be gone by now, or have no point to clean from. The attempt still counts
    // towards the round, because BreakCycle counts it.
    if (cleaningPoint == nullptr) {
        BreakCycle();
        return;
    }
    if (_trolley != nullptr) {
        Character->PutItem(_trolley, nullptr);
        _trolley->GetNode().SetParent(_trolleyPoint);
        TakeTool();
    }
    Character->AnimateHandsDown();
    SetTargetPoint(cleaningPoint);
    Character->GoTo(cleaningPoint->GetNode(), {this, &CleanerLogic::StartProgressCycle}, WalkPriority::Stroll);
}

void CleanerLogic::TakeCart() {
    Character->AnimateHandsForward();
    Character->TakeItem(_trolley);
}

void CleanerLogic::TakeTool() {
    _toolItem = CharacterItemView::Find(_trolley->GetNode(), "left hand");
    if (_toolItem == nullptr) {
        return;
    }
    // Noted before the tool changes hands, so that PutToolBack can return it to its place on the
    // trolley.
    _toolItemPoint = _toolItem->GetNode().Parent();
    _particleCleaning = _toolItem->GetNode().FindInChildren<ParticleSystem>();
    Character->TakeItem(_toolItem);
    if (_particleCleaning != nullptr) {
        _particleCleaning->Play();
    }
}

void CleanerLogic::PutToolBack() {
    if (_toolItem == nullptr) {
        return;
    }
    Character->PutItem(_toolItem, _toolItemPoint);
    if (_particleCleaning != nullptr) {
        _particleCleaning->Stop();
    }
    _toolItem = nullptr;
}

void CleanerLogic::BreakCycle() {
    SelectTrash(nullptr);
    // A cycle that a tap has cut short waits at 0 for the next trash.
    if (GameProgress* cycle = Progresses->GetProgress(*Point, GameParamType::CycleDelay)) {
        cycle->Reset(false).Pause();
    }
    // The base version is named on purpose: the override in this class calls BreakCycle, and the
    // two would call each other without end.
    BaseRoomLogic::EndProgressCycle();
    TakeCart();
    PutToolBack();
    // The count goes up first: after the first pile 1 < 3 holds, and the cleaner goes on if there
    // is trash left. After the third, 3 < 3 fails, and the cleaner goes home even if there is
    // more.
    if (++_trashCleaned < TrashPerRound && FindTrash() != nullptr) {
        RunNextStep();
    } else {
        Character->GoTo(Point->GetNode(), {this, &CleanerLogic::End}, WalkPriority::Stroll);
    }
}

// The player's tap cleans the trash by itself, and the cleaner moves on.
void CleanerLogic::SelectTrash(ClickableTrashView* trash) {
    // The old pile is let go first, or a later tap on it would cut short the work on the new one.
    if (_selectedTrash != nullptr) {
        _selectedTrash->OnTouched -= {this, &CleanerLogic::BreakCycle};
    }
    _selectedTrash = trash;
    if (trash != nullptr) {
        trash->OnTouched += {this, &CleanerLogic::BreakCycle};
    }
}

} // namespace qa
