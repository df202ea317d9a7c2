/*
 * Carries the part of a behaviour's life that all of them share: being given to a character or
 * car, ending, and being shelved. End either starts a repeatable behaviour over or has the owner
 * remove it, and a stack that lets go of one calls Retire. The rest is queueing for a character:
 * WaitingInQueue keeps up its anger on a timer, and TryExitQueue moves it up or lets it out.
 */
#include "game/characters/behaviours/EntityBehaviourBase.h"

#include "engine/scene/Node.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"

namespace qa {

namespace {

constexpr float AngerPeriodSeconds = 5;

} // namespace

void EntityBehaviourBase::End() {
    if (!IsAlive()) {
        return;
    }
    if (Character != nullptr) {
        // A repeatable one stays on the stack and in its queue here, and the character decides
        // what comes next.
        if (IsRepeatable) {
            Character->NextBehaviourStep();
            return;
        }
        Points->RemoveFromQueue(*this);
        Character->RemoveBehaviour(*this);
    }
    if (Car != nullptr) {
        if (IsRepeatable) {
            Init();
        } else {
            Car->RemoveBehaviour(*this);
        }
    }
}

void EntityBehaviourBase::AddOwner(CharacterView& character) {
    // One that is used again was shelved when it last left a stack, so it has to be renewed before
    // it serves a new owner.
    Revive();
    Character = &character;
}

void EntityBehaviourBase::AddOwner(CarView& car) {
    Revive();
    Car = &car;
}

void EntityBehaviourBase::Retire() {
    // Destroy has to come first, while the behaviour is still alive and can reach its owner.
    Destroy();
    Lifetime::Shelve(*this);
}

PointView* EntityBehaviourBase::TargetPoint() const {
    return Character != nullptr ? Character->TargetPoint.Get() : nullptr;
}

void EntityBehaviourBase::SetTargetPoint(PointView* point) {
    if (Character != nullptr) {
        Character->SetTarget(point);
    }
}

void EntityBehaviourBase::SetTargetRoom(RoomView* room) {
    if (Character != nullptr) {
        Character->SetTargetRoom(room);
    }
}

CharacterType EntityBehaviourBase::CharacterType() const {
    return Character != nullptr ? Character->Config.Type : CharacterType::Default;
}

bool EntityBehaviourBase::TryExitQueue() {
    RoomView* room = Character != nullptr ? Character->TargetRoom() : nullptr;
    PointView* point = room != nullptr ? Points->GetRoomPoint(*this, *room, false) : nullptr;
    if (point == nullptr) {
        return false;
    }
    // A point was found, so Character is set from here on. Another queue place only means moving
    // up: the character walks there, the place is taken, and the answer stays false.
    if (point->Type() == MapPoints::Type::Queue) {
        Character->GoTo(point->GetNode(), nullptr, WalkPriority::Errand);
        point->SetAvailable(false);
        return false;
    }
    LeaveQueuePlace();
    RunNextStep();
    return true;
}

void EntityBehaviourBase::Destroy() {
    Points->RemoveFromQueue(*this);
}

void EntityBehaviourBase::WaitingInQueue() {
    // This runs on arrival and then again from its own timer, so the arrival subscription is
    // dropped at once. The timer restarts itself every 5 seconds until LeaveQueuePlace cancels it.
    Character->OnReached -= {this, &EntityBehaviourBase::WaitingInQueue};
    if (TargetPoint() != nullptr && !Character->IsMoving()) {
        Character->GetNode().SetRotation(TargetPoint()->GetNode().Rotation());
    }
    Character->DrawEmotion(CharacterView::EmotionType::Angry);
    InvokeSystem::StartInvoke({this, &EntityBehaviourBase::WaitingInQueue}, AngerPeriodSeconds);
}

void EntityBehaviourBase::Revive() {
    if (!IsAlive()) {
        Lifetime::Renew(*this);
    }
}

void EntityBehaviourBase::LeaveQueuePlace() {
    // Any other target is left over from earlier work, and may be somebody else's by now.
    if (PointView* place = TargetPoint(); place != nullptr && place->Type() == MapPoints::Type::Queue) {
        SetTargetPoint(nullptr);
        // The place was read before the target was cleared, since TargetPoint would give null by
        // now.
        Points->FreePoint(place);
    }
    InvokeSystem::CancelInvoke({this, &EntityBehaviourBase::WaitingInQueue});
    InvokeSystem::CancelInvoke({Character, &CharacterView::DrawCurrentEmotion}, true);
    Character->UpdateEmotion(CharacterView::EmotionType::Neutral);
}

} // namespace qa
