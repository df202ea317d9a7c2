/*
 * Keeps one pile of trash that is either hidden or lying on a reserved spot. Spawn picks a random
 * usable spot, reserves it and shows one random look; Clean releases the spot, pays and hides the
 * pile again. Whether the node is active is the state both rely on: Spawn refuses while it is,
 * Clean while it is not. Init has to hide everything first, so that the first Spawn can run.
 */
#include "game/world/points/ClickableTrashView.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/data/IAds.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "game/world/views/SelectionCollider.h"

namespace qa {

QA_COMPONENT(ClickableTrashView);

namespace {

constexpr float GrowSeconds = 1;
constexpr float CleanerShare = 0.5F;
constexpr float TextHeight = 0.4F;

} // namespace

void ClickableTrashView::Describe(Fields& fields) {
    ClickableEventView::Describe(fields);
    fields.Required("variations", _visualVariations);
}

void ClickableTrashView::Validate() const {
    ClickableEventView::Validate();
    // Spawn dereferences a random look without checking it, so an empty list has to be stopped
    // here.
    if (_visualVariations.empty()) {
        throw ContentError(Source(), "a pile of trash needs at least one look");
    }
    const auto colliders = GetNode().FindAllInChildren<SelectionCollider>(Inactive::Include);
    if (std::ranges::none_of(colliders, [](const SelectionCollider* collider) {
            return collider->Type() == SelectionColliderType::ClickableEvent;
        })) {
        throw ContentError(Source(), "a pile of trash needs a ClickableEvent collider to be tapped");
    }
    if (Find(GetNode(), MapPoints::Type::RoomCycle) == nullptr) {
        throw ContentError(Source(), "a pile of trash needs a RoomCycle point for the cleaner");
    }
}

void ClickableTrashView::Init() {
    // The registry and the events factory both call this at each level load.
    ClickableEventView::Init();
    GetNode().SetActive(false);
    HideVariations();
}

bool ClickableTrashView::Touch() {
    Clean(true);
    // Raised after Clean, so listeners find the pile hidden and Spot() null.
    OnTouched();
    return true;
}

void ClickableTrashView::Spawn(std::span<PointView* const> spawnPoints) {
    // A pile already lying must be left alone: a second spawn would overwrite _point, and the
    // first spot would not be freed by Clean.
    if (_flags->Has(GameFlag::TutorialRunning) || GetNode().IsActiveSelf() ||
        !_flags->Has(GameFlag::ClickableTrashOpened)) {
        return;
    }
    std::vector<PointView*> free;
    for (PointView* spot : spawnPoints) {
        // A spot of a room that is not built yet is left alone, and is there for it once the room stands.
        if (spot != nullptr && spot->IsAvailable() && IsUsable(*spot)) {
            free.push_back(spot);
        }
    }
    // With no usable spot the list is empty and the pick is null, so the pile stays hidden.
    PointView* spot = Random::RandomValue(free);
    if (spot == nullptr) {
        return;
    }
    // Other piles skip this spot through IsAvailable until Clean hands it to FreePoint.
    spot->SetAvailable(false);
    _point = spot;

    Node& look = *Random::RandomValue(_visualVariations);
    if (!look.IsActiveSelf()) {
        look.SetActive(true);
        look.SetLocalScale(Vec3(0));
        TweenScale(look, Vec3(1), GrowSeconds);
    }
    GetNode().SetActive(true);
    // The spots lie inside the rooms, so the pile goes to where the spot is in the level.
    GetNode().SetPosition(spot->GetNode().Position());
    GetNode().SetRotation(spot->GetNode().Rotation());
}

void ClickableTrashView::Clean(bool touch) {
    // Two cleaners may have walked to the same pile; only the first is paid.
    if (!GetNode().IsActiveSelf()) {
        return;
    }
    if (touch) {
        Resolve<IInterstitials>().StartInterstitial(AdPlacement::CollectTrash);
    }
    MapPointsFactory::FreePoint(_point);
    _point = nullptr;
    // With a reward of 120 seconds, a tap earns 120 seconds of income and a cleaner 60.
    const double seconds = (touch ? 1.0 : CleanerShare) * _balance->DefaultBalance().ClickableTrashReward;
    // Truncated before both uses, so the text is made from the very sum that is added: an income
    // of 37.8 pays 37.
    const float amount = std::trunc(_calculation->GetIncomeByTime(seconds));
    _game->AddCurrency(GameParamType::Soft, amount, GetCurrencyPlace::ClickableEvent);
    GetNode().SetActive(false);
    Resolve<UIFactory>().SpawnTextFx(
        "+" + PrettyPrint::ToFormattedString(amount) + _game->GetIconText(GameParamType::Soft, 0, -1),
        GetNode().Position() + Vec3(0, TextHeight, 0));
    // A look left active would show beside the next random one, and would skip its growth from
    // zero if picked again.
    HideVariations();
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::CollectTrash);
}

void ClickableTrashView::HideVariations() {
    for (Node* look : _visualVariations) {
        look->SetActive(false);
    }
}

bool ClickableTrashView::IsUsable(const PointView& spot) const {
    // A spot that belongs to no room needs no building; any other needs its room at level 1 or
    // higher.
    if (spot.RoomType() == RoomType::None) {
        return true;
    }
    const RoomView* room = _rooms->GetRoom(spot.RoomType());
    return room != nullptr && room->Level() > 0;
}

} // namespace qa
