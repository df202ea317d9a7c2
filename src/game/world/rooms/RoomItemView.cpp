/*
 * Takes a room item through its life: bound to its row, restored from the save, built under a
 * timer, bought and upgraded. Level gains in play go through `Upgrade`, which raises the level,
 * lets `UpdateAfterUpgrade` bring staff, values, looks and listeners into line, and then takes the
 * money and reports. A finished building timer enters the same path as a free upgrade. `Init` has
 * to come first, since the other steps read `_config`; `AfterInit` then fills up the staff once
 * loading is over.
 */
#include "game/world/rooms/RoomItemView.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/save/LevelRecords.h"
#include "game/save/SaveSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/LevelWindows.h"
#include "game/world/rooms/IRoomStaff.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "game/world/views/SelectionCollider.h"

namespace qa {

QA_COMPONENT(RoomItemView);

void RoomItemView::Describe(Fields& fields) {
    fields.Required("room", _roomType);
    fields.Required("item", _id);
    fields("spawnCharacter", _spawnCharacter);
    fields("ignoreFxUpgrade", _ignoreFxUpgrade);
    fields("buildingSize", _buildingSize);
    fields("plus", _trashContainer);
    fields("buildAnimationForce", _buildAnimationForce);
}

void RoomItemView::Init(const RoomItemConfig& config) {
    _config = &config;
    _level = StartLevel();
    FindPieces();
    _room = _rooms->GetRoom(_roomType);
    // An item without its room stops here with its row and level set, but with no values created
    // and no events followed.
    if (_room == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    _isNew = !config.BoughtForHard;
    ShowsItem(false);
    CreateParams();
    _flags->OnFlagSet += {this, &RoomItemView::OnFlagSet};
    // Such an item comes with its room instead of being bought, so the room's purchase has to tell
    // it when to bring its workers.
    if (config.StartLevel > 0 && _spawnCharacter) {
        _room->UpgradedEvent += {this, &RoomItemView::RoomUpgraded};
    }
    RedrawTablet();
    _params->GetParam<GameSystem>(GameParamType::Soft)->UpdatedEvent += {this, &RoomItemView::RedrawTablet};
    SelectionCollider::Claim(*this, SelectionColliderType::Item);
    GreyWhileUnstaffed();
}

void RoomItemView::AfterInit() {
    const auto staff = [this] { return _charactersFactory->GetCharactersCount(_roomType, CharacterType::Default); };
    // A location that is reached later starts with a grave digger.
    if (_roomType == RoomType::Cemetery && _id == CemeteryItems::Diggers &&
        _levelSystem->CurrentLevel()->Id() > FirstLocation.Id && staff() == 0) {
        SpawnWorkers(1);
    }
    if (IsBought() && RoomLevel() > 0 && _spawnCharacter) {
        _isNew = false;
        // Fills up to the row's seats, counting the workers that the room already has: 3 seats and
        // 1 worker spawn 2 more, and a difference of zero or less spawns nobody.
        SpawnWorkers(_config->Seats - staff());
    }
}

void RoomItemView::ConfigChange(const RoomItemConfig& config) {
    _config = &config;
    UpdateParams();
}

void RoomItemView::SetRoomParams(int level, int buildingTime, bool isNew) {
    // A saved level outside the row's range is pulled back into it: with a cap of 5, 7 becomes 5
    // and -1 becomes 0.
    _level = std::max(0, std::min(level, _config->Cap));
    UpgradeEvent(*this);
    _isNew = isNew;
    if (buildingTime > 0) {
        // Work that was done completes in the next step, when the game plays.
        CreateBuildingTimer().Change(static_cast<float>(buildingTime), false);
    }
    ShowsItem(false);
    UpdateParams();
    // During the purchase of the room its level is still 0 here, so no workers appear yet; an item
    // that follows its room gets them in `RoomUpgraded`.
    if (IsBought() && RoomLevel() > 0 && _spawnCharacter) {
        SpawnWorkers(_config->Seats);
    }
}

void RoomItemView::SpawnWorkers(int count) {
    for (int i = 0; i < count; ++i) {
        _charactersFactory->SpawnDefaultCharacter(_roomType, CharacterType::Default);
    }
}

int RoomItemView::StartLevel() const {
    return _levelSystem->CurrentLevel()->Id() == FirstLocation.Id ? _config->StartLevel : _config->OtherStartLevel;
}

bool RoomItemView::CanBuy() const {
    return _game->IsEnoughCurrency(Currency(), Price()) && IsEnoughLevel();
}

bool RoomItemView::IsEnoughLevel() const {
    return RoomLevel() >= _config->RequiredLevel;
}

void RoomItemView::Upgrade(bool isFree, bool isAdUpgrade, int countLevel) {
    // Read before the level rises, because `UpdateParams` moves a soft price on to the next level.
    const float price = Price();
    // An ad pays for a soft currency row only; a row that is `BoughtForHard` still costs its price
    // unless the upgrade is free.
    const bool isPaid = !isFree && (_config->BoughtForHard || !isAdUpgrade);
    if (IsCapLevel() || (isPaid && !_game->IsEnoughCurrency(Currency(), price))) {
        return;
    }
    const bool wasBought = IsBought();
    // Levels beyond the cap are dropped: with a cap of 5, level 4 plus 3 ends at 5.
    _level = std::min(_level + countLevel, _config->Cap);
    UpdateAfterUpgrade(!wasBought);
    if (isPaid) {
        _game->SpendCurrency(Currency(), price, SpendCurrencyPlace::RoomInfoWindow, SpendCurrencyItem::RoomItem,
                             fmt::format("{}_{}", EnumName(_roomType), _config->Name));
    }
    ReportUpgrade();
}

bool RoomItemView::TrainForSoft(float price, SpendCurrencyItem item) {
    if (!_game->IsEnoughCurrency(GameParamType::Soft, price)) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    // Marked as free so that the row's own price is neither checked nor charged; the caller's
    // price is taken just below.
    Upgrade(true, false, 1);
    _game->SpendCurrency(GameParamType::Soft, price, SpendCurrencyPlace::CemeteryWindow, item);
    return true;
}

GameProgress* RoomItemView::StartBuilding() {
    // A timer that has completed refuses a second start as well, so the plot is not paid for
    // twice.
    if (_buildingTimer != nullptr || !_game->IsEnoughCurrency(GameParamType::Soft, _config->Price)) {
        return nullptr;
    }
    // Asked after the cash, so the window about workers opens only for a player who could pay.
    if (!_game->IsEnoughCurrency(GameParamType::Workers, 1)) {
        Resolve<LevelWindows>().Open(LevelWindow::NotEnoughWorkers);
        return nullptr;
    }
    GameProgress& timer = CreateBuildingTimer();
    _game->UpdateCurrency(GameParamType::Workers);
    _game->SpendCurrency(GameParamType::Soft, _config->Price, SpendCurrencyPlace::BuyCemetery,
                         SpendCurrencyItem::Cemetery);
    return &timer;
}

int RoomItemView::GetBuildingProgressValue() const {
    return IsBuilding() ? SavedBuildingSeconds(_buildingTimer->CurrentValue()) : 0;
}

GameParamType RoomItemView::Currency() const {
    return _config->BoughtForHard ? GameParamType::Hard : GameParamType::Soft;
}

int RoomItemView::RoomLevel() const {
    return _room != nullptr ? _room->Level() : 0;
}

// Room level 1 means that the room has just been bought, and only then are workers added. Later
// room levels refresh the values and looks, and an item still at its start level is marked as new
// again.
void RoomItemView::RoomUpgraded() {
    _isNew = _level == _config->StartLevel;
    UpdateAfterUpgrade(RoomLevel() == 1);
}

void RoomItemView::OnFlagSet(GameFlag flag) {
    if (flag == GameFlag::TutorialFinished) {
        // A value can depend on the tutorial, as the cycle of `CemeteryItemView` does, so all are
        // worked out again when it ends.
        UpdateParams();
    }
}

void RoomItemView::UpdateAfterUpgrade(bool bringsStaff) {
    if (_level == 1 && RoomLevel() > 0 && !_game->GamePaused()) {
        if (bringsStaff && _spawnCharacter) {
            SpawnWorkers(_config->Seats);
        }
        PlayBuildAnimation();
    }
    // Goes before `UpgradeEvent`, so that listeners read the values of the new level.
    UpdateParams();
    ShowsItem(false);
    RedrawTablet();
    UpgradeEvent(*this);
}

void RoomItemView::ReportUpgrade() const {
    AppEventProvider& events = *_eventProvider;
    const int type = static_cast<int>(_roomType);
    // The view number is added only when positive: a row `Table` with `ViewId` 2 gives "room item
    // Table_2", and with 0 "room item Table".
    const std::string label =
        "room item " + _config->Name + (_config->ViewId > 0 ? fmt::format("_{}", _config->ViewId) : "");
    if (_level == 1) {
        const LevelView& level = *_levelSystem->CurrentLevel();
        events.TriggerEvent(AppEventType::Analytics, GameEvents::BuyRoomItem,
                            {level.Id(), level.LevelName(), _config->FullId(), label});
    } else {
        events.TriggerEvent(AppEventType::Analytics, GameEvents::UpgradeRoomItem,
                            {type, _roomType, RoomLevel(), _level, label});
    }
    if (IsGravePlot()) {
        events.TriggerEvent(AppEventType::Tasks, GameEvents::BuyGravePlaces);
    }
    events.TriggerEvent(AppEventType::Tasks, _level == 1 ? GameEvents::BuyRoomItem : GameEvents::UpgradeRoomItem,
                        {type, _id});
    events.TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeCountRoomItem);
    events.TriggerEvent(AppEventType::Tasks, GameEvents::ReachItemLevel, {type, _id, static_cast<float>(_level)});
}

// Serves a new start and a restored one alike, so a plot that is loaded half built has its
// builders, its countdown and its completion handler too.
GameProgress& RoomItemView::CreateBuildingTimer() {
    GameProgress& timer = _progresses->CreateProgress(*this, GameParamType::BuildingTimer, _config->BuildingTimer);
    _buildingTimer = &timer;
    timer.CompletedEvent += {this, &RoomItemView::OnCompletedBuildingTimer};
    timer.UpdatedEvent += {this, &RoomItemView::RedrawTablet};
    _charactersFactory->SpawnBuilders(timer, GetNode().Position(), _buildingSize, RoomType::None);
    return timer;
}

// Freeing the builder saves the game just before the plot is granted, so a completed timer counts until then.
bool RoomItemView::IsBuilding() const {
    return _buildingTimer != nullptr && (_buildingTimer->IsActive() || !IsBought());
}

void RoomItemView::OnCompletedBuildingTimer() {
    // Dropped first, so that this timer cannot grant a second level.
    _buildingTimer->CompletedEvent -= {this, &RoomItemView::OnCompletedBuildingTimer};
    _game->UpdateCurrency(GameParamType::Workers);
    // Free, because `StartBuilding` has already taken the price.
    Upgrade(true, false, 1);
}

} // namespace qa
