/*
 * Runs a point in town that is bought, built and then yields corpses for the hearse to fetch.
 * SaveLevelInit creates the three timers, and LoadFromSave puts the saved state into them, so it
 * has to come after. Unlock plays the building timer, whose completion calls Buy; from then on a
 * completed cycle delay calls EndCycle, which counts a corpse and queues its event. A full point
 * stops its cycle there, and End, at the close of a hearse's visit, sets it going again.
 */
#include "game/events/map/MapEventPointView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/CollectionItem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/save/SaveSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/CollectionGraveView.h"
#include "game/world/points/ICollections.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

QA_COMPONENT(MapEventPointView);

namespace {

void Show(Node* container, bool shown) {
    if (container != nullptr) {
        container->SetActive(shown);
    }
}

} // namespace

void MapEventPointView::Describe(Fields& fields) {
    PointView::Describe(fields);
    fields("point", _id);
    fields("assets", _assetsContainer);
    fields("trash", _trashContainer);
    fields("build", _buildContainer);
    fields("carTarget", _carTargetPoint);
}

void MapEventPointView::Init() {
    CharacterPoints.clear();
    for (PointView* point : GetNode().FindAllInChildren<PointView>(Inactive::Include)) {
        if (point != this) {
            CharacterPoints.emplace_back(point);
        }
    }
    StartCycle();
    RedrawVisuals();
}

void MapEventPointView::SaveLevelInit() {
    if (_id < 0) {
        return;
    }
    _config = FindConfig();
    // Without a row the timers are still created, from default values, while _config stays null;
    // IsAvailable reads that null as a point that needs no purchase.
    const MapEventPointConfig row = _config != nullptr ? *_config : MapEventPointConfig();
    const auto create = [this](GameParamType type, int target, ProgressOptions options) -> GameProgress& {
        return _progresses->CreateProgress(*this, type, static_cast<float>(target), options);
    };
    _cycleDelay = &create(GameParamType::CycleDelay, row.CycleDelay, {.looped = true}).Pause();
    _capacity = &create(GameParamType::Capacity, row.Cap, {.updatable = false}).Play();
    _timer = &create(GameParamType::BuildingTimer, row.BuildingTime, {}).Pause();
    _cycleDelay->CompletedEvent.AddOnce({this, &MapEventPointView::EndCycle});
    _timer->CompletedEvent.AddOnce({this, &MapEventPointView::Buy});
}

void MapEventPointView::OnDestroyLevel() {
    for (auto* event : {&OnCompleteCycle, &OnCompleteAnimation, &OnStartedWaiting, &OnCompleteEvent}) {
        event->Clear();
    }
    for (GameProgress* timer : {CycleDelay(), Capacity(), Timer()}) {
        _progresses->RemoveProgress(timer);
    }
    PointView::OnDestroyLevel();
}

bool MapEventPointView::IsAvailable() const {
    return PointView::IsAvailable() && (_isBought || _config == nullptr);
}

bool MapEventPointView::CanBuy() const {
    return _config != nullptr && _params->GetParamValue<GameSystem>(GameParamType::Corpses) >= _config->Price;
}

// The price is left to CanBuy. The timer has to play before the redraw, since RedrawVisuals shows
// the build container only while the timer is active.
void MapEventPointView::Unlock() {
    if (_isBought) {
        return;
    }
    _timer->Play();
    RedrawVisuals();
    _game->UpdateCurrency(GameParamType::Workers);
}

void MapEventPointView::Buy() {
    if (!_isBought) {
        _isBought = true;
        ReBuy();
    }
}

void MapEventPointView::FinishBuilding() {
    if (_timer != nullptr) {
        _timer->SetCurrent(_timer->TargetValue());
    }
}

// Has no check on _isBought, unlike Buy, so the consequences can be run again for a point that is
// already bought.
void MapEventPointView::ReBuy() {
    // The point is saved as bought only with the collection item that comes with it, which is kept in another file.
    const SaveBatch batch(*_save);
    RedrawVisuals();
    // When the item rests here already, the catafalque's visit starts the cycle.
    if (!HasBuriedItem()) {
        StartCycle();
    }
    _game->UpdateCurrency(GameParamType::Workers);
    OnBought(*this);
}

void MapEventPointView::LoadFromSave(const MapEventData& data) {
    _isBought = data.Bought;
    StartCycle();
    if (!_isBought && data.BuildingTime > 0) {
        _timer->Change(static_cast<float>(data.BuildingTime));
        _timer->Play();
    }
    // The queue is cut to what fits: with 5 saved and a capacity of 3, three corpses are queued
    // again and the loop ends.
    for (int i = 0; i < data.CorpsesQueue && !_capacity->IsCompleted(); ++i) {
        AddCorpse();
    }
    RedrawVisuals();
}

void MapEventPointView::EndCycle() {
    if (!_isBought) {
        return;
    }
    _cycleDelay->Pause();
    OnCompleteCycle(*this);
    // Listeners have heard of the cycle even when the point is full. The delay then stays paused
    // until End calls StartCycle.
    if (_capacity->IsCompleted()) {
        return;
    }
    // An inactive point yields nothing this time but keeps its cycle running.
    if (GetNode().IsActive()) {
        AddCorpse();
    }
    StartCycle();
}

// The plain point has no scene, so the visit ends at once; Car is set first because End reads it
// for the camera.
void MapEventPointView::OnCarArrived(CarView& car) {
    Car = &car;
    End();
}

PointView& MapEventPointView::CarTargetPoint() {
    return _carTargetPoint != nullptr ? *_carTargetPoint : *this;
}

CharacterView* MapEventPointView::GetEventCharacter() const {
    return GetNode().FindInChildren<CharacterView>(Inactive::Include);
}

void MapEventPointView::End() {
    if (const Node* followed = CameraFollowTarget(); followed != nullptr && Car != nullptr) {
        _camera->SetSubTarget(*followed, Car->GetNode());
    }
    // Cleared after the camera has used it and before listeners run, so that whatever they start
    // finds the point without a hearse.
    Car = nullptr;
    OnCompleteAnimation(*this);
    StartCycle();
}

void MapEventPointView::StartCycle() {
    if (_isBought && _cycleDelay != nullptr) {
        _cycleDelay->Play();
    }
}

void MapEventPointView::RedrawVisuals() {
    Show(_buildContainer, _timer != nullptr && _timer->IsActive());
    Show(_trashContainer, !_isBought);
    Show(_assetsContainer, _isBought);
}

std::optional<int> MapEventPointView::CollectionSkin() const {
    if (const CollectionItem* item = Resolve<ICollections>().GetItemByMapPoint(_id)) {
        return item->Config().SkinId;
    }
    return std::nullopt;
}

bool MapEventPointView::HasBuriedItem() const {
    const CollectionItem* item = Resolve<ICollections>().GetItemByMapPoint(_id);
    if (item == nullptr) {
        return false;
    }
    const std::vector<PointView*> graves = Resolve<MapPointsFactory>().GetAllPoints(
        MapPoints::Type::CorpsePlace, CharacterType::CollectionService, RoomType::Cemetery, false);
    // The item counts as buried only if a collection grave carries its id; other corpse places
    // fail the cast and are passed over.
    return std::ranges::any_of(graves, [&](const PointView* point) {
        const auto* grave = dynamic_cast<const CollectionGraveView*>(point);
        return grave != nullptr && grave->Id() == item->Config().Id;
    });
}

// The row of the current region wins over an earlier one of another region. With rows for id 3 in
// regions 1 and 2, level 2 gets the second row and level 5 falls back to the first; null means no
// row has the id.
const MapEventPointConfig* MapEventPointView::FindConfig() const {
    const MapEventPointConfig* anywhere = nullptr;
    for (const MapEventPointConfig& row : Balance->DefaultBalance().MapEventPoints) {
        if (row.Id == _id && row.Region == _levels->CurrentLevel()->Id()) {
            return &row;
        }
        if (row.Id == _id && anywhere == nullptr) {
            anywhere = &row;
        }
    }
    return anywhere;
}

// Callers check the capacity first. The count and the event queue grow together, one event per
// counted corpse.
void MapEventPointView::AddCorpse() {
    _capacity->Change(1);
    EventFactory->AddEventToQueue(*this);
}

} // namespace qa
