#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/data/types/GameParamType.h"
#include "game/data/types/RoomType.h"

namespace qa {

class AppEventProvider;
class BoostSystem;
class GameBalanceConfigs;
class GameFlags;
class LevelSystem;
class MathSystem;
class Prefabs;
class RoomitemUpgradeFx;
class RoomItemView;
class RoomView;
enum class RoomCategory : int;
struct RoomItemConfig;

/// The rooms and items of the current level that have a balance row, in the order of the level. A lookup that finds
/// nothing gives null.
class RoomsFactory : public Object {
public:
    /// No work cycle is shorter, whatever the items and boosts.
    static constexpr float MinCycleDelay = 0.1F;

    RoomsFactory();

    void OnLevelLoaded();
    void OnDestroyLevel();

    const std::vector<Handle<RoomView>>& GetRooms() const { return _rooms; }
    std::vector<RoomView*> GetRooms(RoomCategory category) const;
    RoomView* GetRoom(RoomType type) const;
    /// The built rooms that the room window steps through, in the order in which they were built.
    const std::vector<Handle<RoomView>>& GetLinkedRooms() const { return _roomList; }
    bool IsBoughtRoom(RoomType type) const;
    bool IsAvailableRoom(RoomType type) const;

    const std::vector<Handle<RoomItemView>>& GetRoomItems() const { return _roomItems; }
    std::vector<RoomItemView*> GetRoomItems(RoomType roomType) const;
    RoomItemView* GetRoomItem(RoomType type, int id) const;
    RoomItemView* GetRoomItemBySort(RoomType type, int id) const;
    /// The first that is not bought.
    RoomItemView* GetLockedRoomItem(RoomType type) const;

    void AddUnlockedRoom(RoomView& room);
    void ForceUnlockRooms();

    /// Soft currency per 30 seconds. The cemetery pays by the burial instead.
    float GetIncome() const;
    /// What a room's bought items add up to; for `CycleDelay`, the seconds of its work cycle.
    float GetParamCurrentValue(RoomType type, GameParamType paramType) const;
    float GetViewParamCurrentValue(RoomType type, GameParamType paramType) const;
    /// What the soft items up to that room level would earn at their caps.
    float GetMaxIncomeByLevel(RoomType type, int level) const;
    /// The levels that the soft items of the room's level have, and can have.
    int GetRoomExp(const RoomView& room) const;
    int GetCapRoomExp(const RoomView& room) const;

    /// The room that last became ready for an upgrade.
    RoomType RoomTypeNextUpgrade = RoomType::None;
    Event<> ItemUpgradeEvent;

private:
    int LocationId() const;
    const RoomItemConfig* FindRow(const RoomItemView& item) const;
    void UpdateRooms();
    void UpdateRoomItems();
    void OnInitAfterLoading();
    void OnUpgradeRoomItem(RoomItemView& item);
    void PlayUpgradeFx(const RoomItemView& item) const;
    void ChangeConfigs();
    float GetCycleDelay(RoomType type) const;
    float SumOfBought(RoomType type, GameParamType paramType) const;

    Inject<AppEventProvider> _eventProvider;
    Inject<BoostSystem> _boostSystem;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<LevelSystem> _levels;
    Inject<MathSystem> _math;
    Inject<Prefabs> _prefabs;
    Handle<RoomitemUpgradeFx> _upgradeFx;
    std::vector<Handle<RoomView>> _rooms;
    std::vector<Handle<RoomItemView>> _roomItems;
    std::vector<Handle<RoomView>> _roomList;
};

} // namespace qa
