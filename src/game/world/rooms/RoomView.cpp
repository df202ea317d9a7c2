/*
 * Takes a room from locked to its top level. `StartUpgrade` charges the price and starts a
 * building timer, and `Upgrade` raises the level once that has completed; `BuyAtOnce` does both in
 * one go for a step that takes no time. The present level picks the price, the time and the
 * reward, so the order of reading them and raising it matters. `UpgradedEvent` passes each change
 * on to followers such as the room's items. State comes from the row in `Init`, then from the save
 * in `SetRoomParams`, and is settled in `OnInitEnd` when loading is over.
 */
#include "game/world/rooms/RoomView.h"

#include <algorithm>
#include <array>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/save/LevelRecords.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/ProgressBarButton.h"
#include "game/world/LevelView.h"
#include "game/world/camera/LevelWindows.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/rooms/IRoomStaff.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "game/world/views/SelectionCollider.h"

namespace qa {

namespace {

// Seconds from the rise in level to `ShowPoofFx`.
constexpr float PuffDelay = 0.7F;

} // namespace

QA_COMPONENT(RoomView);

bool RoomView::IsUpgradable(RoomType type) {
    // Compares the order of the enumerators, so placing a new type before or after `Cemetery`
    // decides whether it can be upgraded.
    return type < RoomType::Cemetery || type == RoomType::FuneralVisitorParking;
}

bool RoomView::IsAlwaysOpen(RoomType type) {
    return type == RoomType::Garage || type == RoomType::Embalming;
}

void RoomView::Describe(Fields& fields) {
    fields.Required("type", _type);
    fields("category", _category);
    fields("camFocusScale", _camFocusScale);
    fields("assets", _assetsContainer);
    fields("trash", _trashContainer);
    fields("locked", _lockedContainer);
    fields("build", _buildContainer);
    fields("buildSpawnPoint", _buildSpawnPointContainer);
    fields("buildingSize", _buildingSize);
}

void RoomView::Init(const RoomConfig& config) {
    _params->GetParam<GameSystem>(GameParamType::Corpses)->UpdatedEvent += {this, &RoomView::RedrawTablet};
    _config = &config;
    const bool isFirstLocation = _levelSystem->CurrentLevel()->Id() == FirstLocation.Id;
    _level = isFirstLocation ? config.StartLevel : config.OtherStartLevel;
    if (_level > 0) {
        _rooms->AddUnlockedRoom(*this);
    }
    // Granted without a purchase: the porter's room in every location but the first, and research
    // once its flag is set.
    if ((_type == RoomType::CorpsePorter && !isFirstLocation) || IsResearchGranted()) {
        _level = 1;
    }
    SelectionCollider::Claim(*this, SelectionColliderType::Room);
    Resolve<InitAfterLoadingComponent>().OnEnd += {this, &RoomView::OnInitEnd};
    FindPieces();
}

void RoomView::OnInitEnd() {
    if (_levelSystem->CurrentLevel()->Id() != FirstLocation.Id) {
        Unlock();
    }
    // Checked a second time, because `SetRoomParams` may have put a saved level over the one
    // granted in `Init`. The level is set last, so whatever completing a leftover timer sets off,
    // the room ends at 1.
    if (IsResearchGranted()) {
        if (IsUpgrading()) {
            _buildingTimer->Change(_buildingTimer->LeftValue());
        }
        _level = 1;
    }
    ShowsVisuals();
    RedrawVisualContainers();
    if (_level == 0) {
        _params->GetParam<GameSystem>(GameParamType::Soft)->UpdatedEvent.AddOnce({this, &RoomView::RedrawTablet});
    }
}

void RoomView::SetRoomParams(const RoomData& data) {
    // The level indexes tables of four entries through `at`, which throws beyond the end, so a
    // saved one is clamped before use.
    _level = std::clamp(data.Level, 0, RoomConfig::MaxLevel);
    if (data.Unlocked) {
        Unlock();
    }
    if (data.BuildingTimerValue > 0 && _level < RoomConfig::MaxLevel) {
        // Needs the level set above, which decides the length of the timer. The timer starts
        // afresh and is then moved on by the saved seconds.
        RunBuildingTimer();
        _buildingTimer->Change(static_cast<float>(data.BuildingTimerValue), false);
    }
    UpgradedEvent();
    RedrawVisualContainers();
    if (_level > 0) {
        _rooms->AddUnlockedRoom(*this);
    }
    MendOpenedFlag();
}

int RoomView::StarReward(const RoomRewardConfig& row) const {
    // `Level1` stands twice so that the level itself can be the index: 0 and 1 give `Level1`, 2
    // gives `Level2` and 3 gives `Level3`.
    return std::array{row.Level1, row.Level1, row.Level2, row.Level3}.at(Level());
}

float RoomView::CollectStarReward(int tier, const RoomRewardConfig& row) {
    // Holds the highest tier paid at this level: after tier 1, asking for 1 again gives 0, while 2
    // still pays. `Upgrade` sets it back to 0 for the next level.
    if (_rewardIsReceived >= tier) {
        return 0;
    }
    // Keeps the mark and the money in one save, so that neither is stored without the other.
    const SaveBatch batch(Resolve<SaveSystem>());
    _rewardIsReceived = tier;
    const auto amount = static_cast<float>(StarReward(row));
    _game->AddCurrency(row.ParamType, amount, GetCurrencyPlace::UpgradeRoom);
    return amount;
}

void RoomView::Unlock() {
    _unlocked = true;
    RedrawTablet();
}

float RoomView::UpgradePrice() const {
    // The index is the level held now, the entry the step to the next: level 0 reads
    // `PriceLevel1`, and level 3 reads the closing 0, as nothing is left to buy. `TimeToUpgrade`
    // works the same way.
    return std::array{_config->PriceLevel1, _config->PriceLevel2, _config->PriceLevel3, 0.0F}.at(_level);
}

float RoomView::TimeToUpgrade() const {
    return std::array{_config->TimerLevel1, _config->TimerLevel2, _config->TimerLevel3, 0.0F}.at(_level);
}

bool RoomView::CanUpgrade() const {
    return IsUpgradable(_type) && _level < RoomConfig::MaxLevel &&
           _rooms->GetRoomExp(*this) == _rooms->GetCapRoomExp(*this);
}

bool RoomView::IsUpgrading() const {
    // A completed timer still counts, since the level may not have been raised yet; this keeps
    // `StartUpgrade` from charging again in between.
    return _buildingTimer != nullptr && (_buildingTimer->IsActive() || _buildingTimer->IsCompleted());
}

int RoomView::GetBuildingProgressValue() const {
    return IsUpgrading() ? SavedBuildingSeconds(_buildingTimer->CurrentValue()) : 0;
}

bool RoomView::StartUpgrade() {
    if (_level >= RoomConfig::MaxLevel || IsUpgrading() ||
        !_game->IsEnoughCurrency(GameParamType::Soft, UpgradePrice())) {
        return false;
    }
    if (!_game->IsEnoughCurrency(GameParamType::Workers, 1)) {
        Resolve<LevelWindows>().Open(LevelWindow::NotEnoughWorkers);
        return false;
    }
    RunBuildingTimer();
    _game->UpdateCurrency(GameParamType::Workers);
    // The level has not moved yet, so this is the same price that was checked above.
    _game->SpendCurrency(GameParamType::Soft, UpgradePrice(),
                         _level > 0 ? SpendCurrencyPlace::UpgradeRoom : SpendCurrencyPlace::BuyRoomWindow,
                         SpendCurrencyItem::Room);
    RedrawVisualContainers();
    return true;
}

void RoomView::Upgrade() {
    // Having no timer at all is accepted too, which lets `BuyAtOnce` through for a room that was
    // never under construction.
    if (_level >= RoomConfig::MaxLevel || (_buildingTimer != nullptr && !_buildingTimer->IsCompleted())) {
        return;
    }
    if (_buildingTimer != nullptr) {
        _buildingTimer->Reset(false).Pause();
    }
    if (_level == 0) {
        // Done while the level is still 0, which keeps the items from spawning workers in
        // `SetRoomParams`. The items that follow the room bring them on `UpgradedEvent` below;
        // raising the level first would spawn them twice.
        for (RoomItemView* item : _rooms->GetRoomItems(_type)) {
            item->SetRoomParams(item->StartLevel(), 0, true);
        }
    }
    ++_level;
    _rooms->AddUnlockedRoom(*this);
    _rewardIsReceived = 0;
    if (_buildingTimer != nullptr) {
        // Read after the level has risen, so the timer takes the length of the next step:
        // `TimerLevel2` when the room has just reached 1.
        _buildingTimer->SetTarget(TimeToUpgrade());
    }
    _game->OnUpdateIncome();
    SetOpenedFlags();
    RedrawVisualContainers();
    if (_type == RoomType::Cremation || _type == RoomType::Cryogenic) {
        ShowsVisuals();
    } else {
        InvokeSystem::StartInvoke({this, &RoomView::ShowPoofFx}, PuffDelay);
    }
    // Raised once the level, the flags and the containers are up to date, because followers read
    // the room's level at once.
    UpgradedEvent();
    ReportUpgrade();
}

bool RoomView::BuyAtOnce() {
    // Taken before `Upgrade`, after which the same call would give the price of the next step: a
    // purchase from level 0 costs `PriceLevel1`, not `PriceLevel2`.
    const float price = UpgradePrice();
    // Covers the conditions under which `Upgrade` would return early, so money is not taken for a
    // level that did not rise.
    if (_level >= RoomConfig::MaxLevel || TimeToUpgrade() > 0 ||
        (_buildingTimer != nullptr && !_buildingTimer->IsCompleted()) ||
        !_game->IsEnoughCurrency(GameParamType::Soft, price)) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    Upgrade();
    _game->SpendCurrency(GameParamType::Soft, price, SpendCurrencyPlace::BuyRoomWindow, SpendCurrencyItem::Room);
    return true;
}

bool RoomView::IsResearchGranted() const {
    return _type == RoomType::Research && _flags->Has(GameFlag::ResearchesOpened);
}

void RoomView::RunBuildingTimer() {
    GameProgress& timer = _progresses->CreateProgress(*this, GameParamType::BuildingTimer, TimeToUpgrade());
    _buildingTimer = &timer;
    // The spawn point is optional; without one the builders go to the room's own position.
    const Node& place = _buildSpawnPointContainer != nullptr ? *_buildSpawnPointContainer : GetNode();
    _charactersFactory->SpawnBuilders(timer, place.Position(), _buildingSize, _level > 0 ? _type : RoomType::None);
    timer.Play();
    timer.UpdatedEvent.AddOnce({this, &RoomView::RedrawTablet});
    // Subscribed for one completion only, as every building run comes through here and subscribes
    // again.
    timer.CompletedEvent.AddOnce({this, &RoomView::OnCompleteBuyTimer});
}

void RoomView::OnCompleteBuyTimer() {
    // Until the tutorial is finished the level rises by itself when the time is up; afterwards the
    // completed timer waits for a call to `Upgrade`.
    if (!_flags->Has(GameFlag::TutorialFinished)) {
        Upgrade();
    }
    _game->UpdateCurrency(GameParamType::Workers);
}

void RoomView::SetOpenedFlags() {
    if (_type == RoomType::Research) {
        _flags->Set(GameFlag::ResearchesOpened);
    } else if (_type == RoomType::Cremation) {
        OpenOrders(GameFlag::CremationOpened, TutorialIds::Cremation);
    } else if (_type == RoomType::Cryogenic) {
        OpenOrders(GameFlag::CryogenicOpened, TutorialIds::Cryogenic);
    }
}

void RoomView::OpenOrders(GameFlag opened, int tutorialId) {
    _flags->Set(GameFlag::OrdersRoomBought);
    // Each upgrade of these rooms comes through here, and the flag limits the tutorial to the
    // first.
    if (!_flags->Has(opened)) {
        // Before the tutorial, which stops the saves: the purchase and the mark reach the files together, and a
        // tutorial cut short plays again while the purchase does not.
        _flags->Set(opened);
        _tutorial->StartTutorial(tutorialId, 1, false);
    }
}

void RoomView::MendOpenedFlag() {
    const GameFlag opened = _type == RoomType::Cremation   ? GameFlag::CremationOpened
                            : _type == RoomType::Cryogenic ? GameFlag::CryogenicOpened
                                                           : GameFlag::None;
    // Derives the flags from the restored level, so a room that is already owned does not start
    // its tutorial at the next upgrade.
    if (opened != GameFlag::None && _level > 0) {
        _flags->Set(GameFlag::OrdersRoomBought);
        _flags->Set(opened);
    }
}

void RoomView::ReportUpgrade() const {
    AppEventProvider& events = *_eventProvider;
    const int type = static_cast<int>(_type);
    // Higher levels leave here, so what follows, the order timer of the cremation room included,
    // belongs to the purchase alone.
    if (_level > 1) {
        events.TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeRoom, {type});
        events.TriggerEvent(AppEventType::Analytics, GameEvents::UpgradeRoom, {type, _type, _level});
        return;
    }
    events.TriggerEvent(AppEventType::Tasks, GameEvents::BuyRoom, {type});
    if (_type == RoomType::Cryogenic && _flags->Has(GameFlag::TutorialRunning)) {
        if (ProgressBarButton* orders = _uiFactory->GetProgressBarButton()) {
            orders->ForceTutorialHideReset();
        }
        _uiFactory->HideOrderNotification();
    }
    if (_type == RoomType::Cremation) {
        _corpseFactory->StartOrderTimer();
    }
    const LevelView& level = *_levelSystem->CurrentLevel();
    events.TriggerEvent(AppEventType::Analytics, GameEvents::OpenRoom,
                        {level.Id(), level.LevelName(), type, "room " + EnumName(_type)});
}

} // namespace qa
