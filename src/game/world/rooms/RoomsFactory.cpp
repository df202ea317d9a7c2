/*
 * Keeps the rooms and items of the current level, binds them to their balance rows and answers
 * questions about them by scanning its lists. OnLevelLoaded fills the lists, the end of loading
 * gives the items a second pass, and OnDestroyLevel empties them. Totals such as income and cycle
 * time are worked out anew on each call, so they follow purchases without any upkeep. An item's
 * upgrade arrives through its event, plays the shared effect and is passed on as ItemUpgradeEvent.
 */
#include "game/world/rooms/RoomsFactory.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/GameBalanceInitializeComponent.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/MathSystem.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/world/LevelView.h"
#include "game/world/effects/WorldEffects.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/views/VisualView.h"

namespace qa {

namespace {

// The first match in list order wins. Each handle reached is dereferenced, so the lists may hold
// only live views, which is why OnDestroyLevel clears them.
template <class T, class Predicate>
T* First(const std::vector<Handle<T>>& views, Predicate fits) {
    const auto found = std::ranges::find_if(views, [&](const T* view) { return fits(*view); });
    return found != views.end() ? found->Get() : nullptr;
}

// Gives a new vector in list order, so a caller can go on using it while the factory's own list
// changes.
template <class T, class Predicate>
std::vector<T*> All(const std::vector<Handle<T>>& views, Predicate fits) {
    std::vector<T*> found;
    std::ranges::copy_if(views, std::back_inserter(found), [&](const T* view) { return fits(*view); });
    return found;
}

} // namespace

// Subscribed here and not per level, or each further level would make the handlers run once more
// for the same event.
RoomsFactory::RoomsFactory() {
    Resolve<InitAfterLoadingComponent>().OnEnd += {this, &RoomsFactory::OnInitAfterLoading};
    Resolve<GameBalanceInitializeComponent>().OnChangeConfigs += {this, &RoomsFactory::ChangeConfigs};
}

void RoomsFactory::OnLevelLoaded() {
    // One effect serves all items and is kept from level to level; it is copied again only when
    // the handle is null.
    if (_upgradeFx == nullptr) {
        _upgradeFx = _prefabs->CopyPrefab<RoomitemUpgradeFx>();
    }
    // An item looks for its room as it is bound.
    UpdateRooms();
    UpdateRoomItems();
}

void RoomsFactory::OnDestroyLevel() {
    _rooms.clear();
    _roomItems.clear();
    _roomList.clear();
}

std::vector<RoomView*> RoomsFactory::GetRooms(RoomCategory category) const {
    return All(_rooms, [=](const RoomView& room) { return room.Category() == category; });
}

RoomView* RoomsFactory::GetRoom(RoomType type) const {
    return First(_rooms, [=](const RoomView& room) { return room.Type() == type; });
}

// Bought means built to level 1 or more, while IsAvailableRoom asks only for the lock to be gone:
// an unlocked room at level 0 is available but not bought. A type without a room is neither.
bool RoomsFactory::IsBoughtRoom(RoomType type) const {
    const RoomView* room = GetRoom(type);
    return room != nullptr && room->Level() > 0;
}

bool RoomsFactory::IsAvailableRoom(RoomType type) const {
    const RoomView* room = GetRoom(type);
    return room != nullptr && room->Unlocked();
}

std::vector<RoomItemView*> RoomsFactory::GetRoomItems(RoomType roomType) const {
    return All(_roomItems, [=](const RoomItemView& item) { return item.RoomType() == roomType; });
}

RoomItemView* RoomsFactory::GetRoomItem(RoomType type, int id) const {
    return First(_roomItems, [=](const RoomItemView& item) { return item.RoomType() == type && item.Id() == id; });
}

// Matches the SortId of the item's row, where GetRoomItem matches the item's own id.
RoomItemView* RoomsFactory::GetRoomItemBySort(RoomType type, int id) const {
    return First(_roomItems,
                 [=](const RoomItemView& item) { return item.RoomType() == type && item.Config().SortId == id; });
}

RoomItemView* RoomsFactory::GetLockedRoomItem(RoomType type) const {
    return First(_roomItems, [=](const RoomItemView& item) { return item.RoomType() == type && !item.IsBought(); });
}

// Repeated calls are harmless, since a room already listed is not added again. Types among the
// balance's UnguidedRooms never enter the list.
void RoomsFactory::AddUnlockedRoom(RoomView& room) {
    const bool isUnguided =
        FindBy(_balance->DefaultBalance().UnguidedRooms, &UnguidedRooms::RoomType, room.Type()) != nullptr;
    if (!isUnguided && std::ranges::find(_roomList, &room, &Handle<RoomView>::Get) == _roomList.end()) {
        _roomList.emplace_back(&room);
    }
}

void RoomsFactory::ForceUnlockRooms() {
    for (RoomView* room : _rooms) {
        room->Unlock();
    }
}

float RoomsFactory::GetIncome() const {
    float income = 0;
    for (const RoomItemView* item : _roomItems) {
        const RoomView* room = item->Room();
        // A bought item earns only while its room is built. Items with incomes of 10 and 5 in a
        // built room and one of 7 in the cemetery give 15.
        if (item->IsBought() && room != nullptr && room->Level() > 0 && room->Type() != RoomType::Cemetery) {
            income += item->GetParamValue(GameParamType::Income);
        }
    }
    return income;
}

float RoomsFactory::GetParamCurrentValue(RoomType type, GameParamType paramType) const {
    // The cycle is not a plain sum: what the items add up to is taken off the room's base delay.
    return paramType == GameParamType::CycleDelay ? GetCycleDelay(type) : SumOfBought(type, paramType);
}

float RoomsFactory::GetViewParamCurrentValue(RoomType type, GameParamType paramType) const {
    return MathSystem::GetViewRoundedValue(GetParamCurrentValue(type, paramType), 1);
}

// Works from the rows and their caps, so neither the items' present levels nor whether they are
// bought matters. For level 2, soft items that require level 1 or 2 count and those that require 3
// do not.
float RoomsFactory::GetMaxIncomeByLevel(RoomType type, int level) const {
    float income = 0;
    for (const RoomItemView* item : GetRoomItems(type)) {
        const RoomItemConfig& row = item->Config();
        if (!row.BoughtForHard && row.RequiredLevel <= level) {
            income += _math->GetValue(GameParamType::Income, row.Cap, static_cast<float>(row.Income));
        }
    }
    return income;
}

int RoomsFactory::GetRoomExp(const RoomView& room) const {
    int levels = 0;
    for (const RoomItemView* item : GetRoomItems(room.Type())) {
        if (!item->Config().BoughtForHard && item->Config().RequiredLevel >= room.Level()) {
            levels += item->Level();
        }
    }
    return levels;
}

// Two soft items that require exactly the room's level, with caps of 10 and 15, give 25. Items
// bought for hard currency are left out, as in GetRoomExp.
int RoomsFactory::GetCapRoomExp(const RoomView& room) const {
    int levels = 0;
    for (const RoomItemView* item : GetRoomItems(room.Type())) {
        if (!item->Config().BoughtForHard && item->Config().RequiredLevel == room.Level()) {
            levels += item->GetItemCap();
        }
    }
    return levels;
}

// Needs a current level, which is dereferenced unchecked.
int RoomsFactory::LocationId() const {
    return _levels->CurrentLevel()->Id();
}

// On null the callers skip the item: while loading it stays out of the list, and on a change of
// balance it keeps its former row.
const RoomItemConfig* RoomsFactory::FindRow(const RoomItemView& item) const {
    const RoomItemConfig* row = _balance->DefaultBalance().FindItem(item.RoomType(), item.Id(), LocationId());
    if (row == nullptr) {
        Log::Warning("(0003) Balance config for item {} from room {} not found", item.Id(), EnumName(item.RoomType()));
    }
    return row;
}

void RoomsFactory::UpdateRooms() {
    for (RoomView* room : _levels->CurrentLevel()->GetNode().FindAllInChildren<RoomView>(Inactive::Include)) {
        if (const RoomConfig* row = _balance->DefaultBalance().FindRoom(room->Type(), LocationId())) {
            // Listed before Init, so a lookup made during Init already finds the room. A room with
            // no row for this location is left out without a warning.
            _rooms.emplace_back(room);
            room->Init(*row);
        }
    }
}

void RoomsFactory::UpdateRoomItems() {
    for (RoomItemView* item : _levels->CurrentLevel()->GetNode().FindAllInChildren<RoomItemView>(Inactive::Include)) {
        if (const RoomItemConfig* row = FindRow(*item)) {
            item->Init(*row);
            // Subscribed after Init, so an upgrade event raised while the item is being bound
            // plays no effect and unlocks nothing.
            item->UpgradeEvent += {this, &RoomsFactory::OnUpgradeRoomItem};
            _roomItems.emplace_back(item);
        }
    }
}

void RoomsFactory::OnInitAfterLoading() {
    for (RoomItemView* item : _roomItems) {
        item->AfterInit();
    }
}

void RoomsFactory::OnUpgradeRoomItem(RoomItemView& item) {
    PlayUpgradeFx(item);
    // Only an item that has reached its cap can complete the room's level, so the room is not
    // asked otherwise. ItemUpgradeEvent comes last, and its listeners find RoomTypeNextUpgrade
    // already set.
    if (item.IsCapLevel() && item.Room() != nullptr && item.Room()->CanUpgrade()) {
        RoomTypeNextUpgrade = item.RoomType();
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::UnlockUpgradingRoom, {item.RoomType()});
    }
    ItemUpgradeEvent();
}

void RoomsFactory::PlayUpgradeFx(const RoomItemView& item) const {
    const auto* visual = item.GetNode().FindInChildren<VisualView>();
    if (_upgradeFx != nullptr && !item.IgnoreFxUpgrade() && visual != nullptr) {
        // Drops the height to the ground plane: a visual at (3, 2, 5) puts the effect at (3, 0,
        // 5).
        _upgradeFx->GetNode().SetPosition(visual->GetNode().Position() * Vec3(1, 0, 1));
        _upgradeFx->Play();
    }
}

// Between levels both lists are empty, so LocationId is not reached without a level. A room whose
// row is gone keeps the one it had.
void RoomsFactory::ChangeConfigs() {
    for (RoomView* room : _rooms) {
        if (const RoomConfig* row = _balance->DefaultBalance().FindRoom(room->Type(), LocationId())) {
            room->ConfigChange(*row);
        }
    }
    for (RoomItemView* item : _roomItems) {
        if (const RoomItemConfig* row = FindRow(*item)) {
            item->ConfigChange(*row);
        }
    }
}

float RoomsFactory::GetCycleDelay(RoomType type) const {
    if (!_flags->Has(GameFlag::TutorialFinished)) {
        return _balance->DefaultBalance().TutorialCycleDelay;
    }
    const RoomView* room = GetRoom(type);
    const float base = room != nullptr ? room->Config().CycleDelay : 0;
    // The room's boost and the general one multiply, so having no boost has to be a factor of 1.
    const float speed = _boostSystem->GetBoostValue(GameParamType::CycleDelay, room) *
                        _boostSystem->GetBoostValue(GameParamType::CycleDelay);
    // Boosts divide the base alone; the items' seconds come off afterwards. A base of 10 with a
    // speed of 2 and items worth 1.5 gives 3.5, while items worth 6 would give -1 and are held at
    // MinCycleDelay.
    return std::max(MinCycleDelay, base / speed - SumOfBought(type, GameParamType::CycleDelay));
}

float RoomsFactory::SumOfBought(RoomType type, GameParamType paramType) const {
    float sum = 0;
    for (const RoomItemView* item : _roomItems) {
        if (item->RoomType() == type && item->IsBought()) {
            // Seats are read straight from the row, so they do not go through GetParamValue as the
            // other parameters do. With nothing bought the sum is 0.
            sum += paramType == GameParamType::Seats ? static_cast<float>(item->Config().Seats)
                                                     : item->GetParamValue(paramType);
        }
    }
    return sum;
}

} // namespace qa
