/*
 * Carries the steps that different kinds of mourner share. A subclass picks a place with FindPlace
 * or by itself, walks there through GoToPlace, calls Mourn on arrival and StopMourning before it
 * moves on. The place is remembered in _farewellPoint from the start of the walk until
 * StopMourning gives it back.
 */
#include "game/characters/visitors/MournerBehaviour.h"

#include "engine/scene/Node.h"
#include "game/characters/view/CharacterView.h"
#include "game/data/Prefabs.h"
#include "game/world/effects/WorldEffects.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr float TearsScale = 0.35F;

} // namespace

void MournerBehaviour::Init() {
    Character->Config.Type = CharacterType::Visitor;
    SetUpTears();
}

void MournerBehaviour::Destroy() {
    ShowTears(false);
    EntityBehaviourBase::Destroy();
}

PointView* MournerBehaviour::FindPlace(RoomType room) const {
    return Points->GetPoint(MapPoints::Type::WorkPlace, CharacterType::Visitor, room, false);
}

void MournerBehaviour::StrollTo(PointView& point, Delegate<> next) {
    SetTargetPoint(&point);
    Character->GoTo(point.GetNode(), std::move(next), WalkPriority::Stroll);
}

void MournerBehaviour::GoToPlace(PointView& place, Delegate<> next) {
    _farewellPoint = &place;
    // Taken when the walk starts, not on arrival, so that another visitor searching meanwhile is
    // not sent to the same place.
    place.SetAvailable(false);
    StrollTo(place, std::move(next));
}

void MournerBehaviour::Mourn() {
    Character->Animate(Character->PointAnimation(), 0, true);
    ShowTears(true);
}

void MournerBehaviour::StopMourning() {
    Points->FreePoint(_farewellPoint);
    // StopMourning can run twice in one visit; cleared here, the pointer cannot free a place that
    // somebody else has taken since.
    _farewellPoint = nullptr;
    ShowTears(false);
}

// The tears stay with the pooled figure, for the next mourner who gets it.
void MournerBehaviour::SetUpTears() {
    const CharacterItemView* socket = Character->GetParentFor("cry", true);
    if (socket == nullptr) {
        return;
    }
    // ShowTears leaves the effect switched off, so a search that skipped inactive nodes would miss
    // it and add a second copy.
    const CryFxView* tears = socket->GetNode().FindInChildren<CryFxView>(Inactive::Include);
    if (tears == nullptr) {
        tears = _prefabs->CopyPrefab<CryFxView>(&socket->GetNode(), {}, false);
    }
    if (tears != nullptr) {
        _cryFx = &tears->GetNode();
        _cryFx->SetActive(false);
        _cryFx->SetLocalPosition(Vec3(0));
        _cryFx->SetLocalRotation(NoRotation);
        _cryFx->SetLocalScale(Vec3(TearsScale));
    }
}

void MournerBehaviour::ShowTears(bool shown) {
    // Stays null when the figure has no "cry" socket or no copy could be made; the visitor then
    // mourns without tears.
    if (_cryFx != nullptr) {
        _cryFx->SetActive(shown);
    }
}

} // namespace qa
