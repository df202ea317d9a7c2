/*
 * Seats an operator at a work place in the hall, or removes the character when none can be had.
 * The phone found among the desk's children goes into the operator's hand, and Destroy puts it
 * back where it came from.
 */
#include "game/characters/staff/CallCenterLogic.h"

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr int OperatorSkin = 1;

} // namespace

void CallCenterLogic::RunNextStep() {
    PointView* desk = Points->GetPoint(MapPoints::Type::WorkPlace, CharacterType::Default, RoomType::Hall, true);
    if (desk == nullptr) {
        Resolve<CharactersFactory>().RemoveCharacterView(*Character);
        return;
    }
    Character->ShowSkin(OperatorSkin);
    SetTargetPoint(desk);
    Character->Animate(desk->Key(), 0, true);
    // A repeated step keeps the phone already held, so _phoneParent stays the node it was taken
    // from.
    if (_phone == nullptr) {
        _phone = desk->GetNode().FindInChildren<CharacterItemView>();
        _phoneParent = _phone != nullptr ? _phone->GetNode().Parent() : nullptr;
        Character->TakeItem(_phone);
    }
}

void CallCenterLogic::Destroy() {
    if (_phone != nullptr) {
        Character->PutItem(_phone, _phoneParent);
    }
    EntityBehaviourBase::Destroy();
}

} // namespace qa
