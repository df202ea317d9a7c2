/*
 * Checks the rooms and room items placed in one level against their balance rows and map points.
 * CheckRooms walks the rooms and builds one RoomCheck, run once, for the first room of each type
 * that has a row. Run first gathers the rows and ids of the level's items of that type; the rules
 * that follow read these shared lists. A broken rule is added to Mistakes and the check goes on,
 * so one run can report several. Items without a room are looked for last, once the set of placed
 * types is full.
 */
#include "check-content/RoomChecks.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/scene/Node.h"
#include "game/data/GameResources.h"
#include "game/data/MathSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/world/LevelView.h"
#include "game/world/points/PointView.h"
#include "game/world/rooms/CemeteryItemView.h"
#include "game/world/rooms/RoomTabletView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

/// A grave that resets sooner than this never needs its gardener.
constexpr float ShortestGraveCycle = 30;
// CheckPorters compares the summed Seats of the items that the room starts with against this
// number.
constexpr int PortersOfACoffin = 4;

/// The rules for one room of one level.
class RoomCheck {
public:
    // Keeps plain pointers to its arguments and owns none of them, so level, room, row and
    // mistakes must outlive the check.
    RoomCheck(const LevelView& level, const RoomView& room, const RoomConfig& row, Mistakes& mistakes)
        : _level(&level), _room(&room), _row(&row), _mistakes(&mistakes) {}

    // Call it once per object: it appends to `_items` and `_ids` without clearing them. Items are
    // matched by room type across the whole level, not by their place below the room's node.
    void Run() {
        for (const auto* item : _level->GetNode().FindAllInChildren<RoomItemView>(Inactive::Include)) {
            if (item->RoomType() == _room->Type()) {
                AddItem(*item);
            }
        }
        CheckSortIds();
        CheckBuilding();
        CheckWindowRows();
        Require(HasPoint(MapPoints::Type::CameraFocus, CharacterType::None), _room->Source(),
                "needs a CameraFocus point");
        if (RoomView::IsUpgradable(_room->Type())) {
            CheckUpgrades();
        }
        if (_room->Type() == RoomType::CorpsePorter) {
            CheckPorters();
        }
        // The cemetery needs its two staff items by id and is left out of the cycle rule. `_ids`
        // also holds items without a row, so a missing row is not reported a second time here.
        if (_room->Type() == RoomType::Cemetery) {
            Require(_ids.contains(1) && _ids.contains(2), _room->Source(), "needs items 1 (diggers) and 2 (gardeners)");
        } else {
            CheckCycle();
        }
    }

private:
    // Notes the mistake and returns, so callers must still guard what they read next, as AddItem
    // does with a null row.
    void Require(bool holds, SourceLocation where, std::string_view rule) const {
        if (!holds) {
            _mistakes->Add(where, fmt::format("{}: {}", EnumName(_room->Type()), rule));
        }
    }

    // Serves both room and item rows, as both have the two columns: the first location reads
    // StartLevel, the others OtherStartLevel.
    template <class Row>
    int StartLevelOf(const Row& row) const {
        return _level->Id() == FirstLocation.Id ? row.StartLevel : row.OtherStartLevel;
    }

    bool HasPoint(MapPoints::Type kind, CharacterType character) const {
        return std::ranges::any_of(
            _level->GetNode().FindAllInChildren<PointView>(Inactive::Include), [&](const PointView* point) {
                return point->Type() == kind && point->RoomType() == _room->Type() && point->Serves(character);
            });
    }

    // The id is recorded even when the row is missing, but only a found row goes into `_items`, so
    // the later rules need no null test. An item placed twice is added twice, and its equal
    // SortIds are then reported too.
    void AddItem(const RoomItemView& item) {
        const RoomItemConfig* row = _balance->DefaultBalance().FindItem(item.RoomType(), item.Id(), _level->Id());
        Require(row != nullptr, item.Source(), fmt::format("item {} has no row in Items.csv", item.Id()));
        Require(_ids.insert(item.Id()).second, item.Source(), fmt::format("item {} is placed twice", item.Id()));
        if (row != nullptr) {
            _items.push_back(row);
            CheckItem(item, *row);
        }
    }

    void CheckItem(const RoomItemView& item, const RoomItemConfig& row) const {
        // With a start level of 3, a Cap of 2 is reported. With a start level of 0, the Cap must
        // still be 1 or more.
        Require(row.Cap >= std::max(1, StartLevelOf(row)), row.Source, "Cap is at least 1 and the start level");
        Require(!row.BoughtForHard || row.Cap == 1, row.Source, "an item bought for hard currency has Cap 1");
        Require(row.Income == 0 || RoomItemView::EarnsIn(row.RoomType), row.Source, "its items have no Income");
        // Looks at both columns, not only at this level's: 1 and 0 is reported, as is 2 and 2,
        // while 0 and 0 is left alone.
        if (item.SpawnsCharacter() && (row.StartLevel > 0 || row.OtherStartLevel > 0)) {
            Require(row.StartLevel == 1 && row.OtherStartLevel == 1, row.Source,
                    "an item that brings the first staff starts at level 1 in both columns");
        }
        if (row.RoomType == RoomType::Cemetery) {
            Require(dynamic_cast<const CemeteryItemView*>(&item) != nullptr && !item.SpawnsCharacter(), item.Source(),
                    "each item is a CemeteryItemView and brings no staff");
        } else {
            // The room window shows each item by its name, description and icon.
            RequireToken(row.Name + "_ITEM", row.Source, *_mistakes);
            RequireToken(row.Name + "_DESC", row.Source, *_mistakes);
            const GameResources& resources = Resolve<GameResources>();
            Require(resources.GetRoomIconSprite(row.Name) != resources.GetRoomIconSprite(""), row.Source,
                    fmt::format("item {} has no icon RoomIcons/{}", row.Name, row.Name));
        }
        if (item.IsGravePlot()) {
            // A plot that is there from the start has nothing to build, so its BuildingTimer may
            // be 0. The CycleDelay limit holds for both kinds, and exactly 30 is too short.
            Require(StartLevelOf(row) > 0 || row.BuildingTimer >= 1, row.Source, "BuildingTimer is at least 1");
            Require(row.CycleDelay > ShortestGraveCycle, row.Source, "a grave's CycleDelay is above 30");
        }
    }

    void CheckSortIds() {
        // Items arrive in scene order, so they are sorted before neighbours are compared. The
        // first SortId is free: 4, 5, 6 passes, while 4, 6 is reported at the row with 6. The loop
        // starts at 1, so an empty or single list passes.
        std::ranges::stable_sort(_items, {}, &RoomItemConfig::SortId);
        for (std::size_t i = 1; i < _items.size(); ++i) {
            Require(_items[i]->SortId == _items[i - 1]->SortId + 1, _items[i]->Source, "SortIds are consecutive");
        }
    }

    void CheckBuilding() const {
        // A room that cannot be upgraded has only level 1 to build. The array holds three timers
        // and `at` throws beyond them, so a MaxLevel above 3 needs another timer here.
        const int lastLevel = RoomView::IsUpgradable(_room->Type()) ? RoomConfig::MaxLevel : 1;
        const std::array timers = {_row->TimerLevel1, _row->TimerLevel2, _row->TimerLevel3};
        // Starts at the first level that the player has to build: a start level of 1 begins with
        // TimerLevel2, and a start level of 0 with TimerLevel1. Only level 1 may go without a
        // timer, when the room has a CorpsePrice.
        for (int level = std::max(0, StartLevelOf(*_row)) + 1; level <= lastLevel; ++level) {
            Require(timers.at(level - 1) >= 1 || (level == 1 && _row->CorpsePrice > 0), _row->Source,
                    fmt::format("TimerLevel{} is at least 1", level));
        }
        Require(
            StartLevelOf(*_row) > 0 || _room->GetNode().FindInChildren<RoomTabletView>(Inactive::Include) != nullptr,
            _room->Source(), "a room that is for sale needs rubble with a tablet");
    }

    void CheckWindowRows() const {
        const BalanceConfig& balance = _balance->DefaultBalance();
        const RoomType type = _room->Type();
        // The cemetery counts as showing no items even when it has some, so it must be listed in
        // UnguidedRooms.
        const bool showsItems = !_items.empty() && type != RoomType::Cemetery;
        Require(!(showsItems || _row->IncludeStatistic) ||
                    std::ranges::count(balance.Cards, type, &CardConfig::RoomType) > 0,
                _row->Source, "needs a manager in Cards.csv");
        Require(showsItems || std::ranges::count(balance.UnguidedRooms, type, &UnguidedRooms::RoomType) > 0,
                _row->Source, "has nothing to show in the room window, so it belongs in UnguidedRooms.csv");
        const auto stars = std::ranges::count(balance.RoomRewards, type, &RoomRewardConfig::RoomType);
        Require(stars == 0 || stars == 3, _row->Source, "has three rows in RoomRewards.csv, or none");
    }

    /// A room goes up when its experience equals its cap exactly.
    void CheckUpgrades() const {
        // Walks all levels from 1, even those that the room starts with. Items bought for hard
        // currency do not count, so a level with only such items is reported.
        for (int level = 1; level <= RoomConfig::MaxLevel; ++level) {
            const auto counts = [=](const RoomItemConfig* item) {
                return !item->BoughtForHard && item->RequiredLevel == level;
            };
            Require(std::ranges::any_of(_items, counts), _row->Source,
                    fmt::format("needs a soft item with RequiredLevel {}", level));
        }
        // In a room that starts at level 0 or 1, an item with RequiredLevel 2 must itself start at
        // 0. An item of a level that the room already has may start higher.
        for (const RoomItemConfig* item : _items) {
            Require(item->RequiredLevel <= std::max(1, StartLevelOf(*_row)) || StartLevelOf(*item) == 0, item->Source,
                    "an item of a later room level starts at 0");
        }
        Require(HasPoint(MapPoints::Type::WorkPlace, CharacterType::BuildWorker), _room->Source(),
                "needs a WorkPlace point that serves BuildWorker");
    }

    /// A coffin leaves only with four porters, and only the items that come with the room are sure to be there.
    void CheckPorters() const {
        int porters = 0;
        for (const RoomItemConfig* item : _items) {
            // Items that still have to be bought add nothing. Starting items with 2 and 1 Seats
            // make 3, which is reported, while 2 and 2 are enough.
            porters += StartLevelOf(*item) > 0 ? item->Seats : 0;
        }
        Require(porters >= PortersOfACoffin, _row->Source,
                fmt::format("the items that come with the room bring {} porters, but a coffin needs {}", porters,
                            PortersOfACoffin));
    }

    void CheckCycle() const {
        float saved = 0;
        for (const RoomItemConfig* item : _items) {
            // Takes each item at its Cap, the most that it can be upgraded to. If the items save
            // 10 and 15, the room's CycleDelay must be above 25, as 25 itself would leave a cycle
            // of no length.
            saved += _math->GetValue(GameParamType::CycleDelay, item->Cap, item->CycleDelay);
        }
        Require(saved == 0 || _row->CycleDelay > saved, _row->Source,
                fmt::format("CycleDelay must exceed the {:.1f} s that its items save at their caps", saved));
    }

    Inject<GameBalanceConfigs> _balance;
    Inject<MathSystem> _math;
    const LevelView* _level;
    const RoomView* _room;
    const RoomConfig* _row;
    Mistakes* _mistakes;
    std::vector<const RoomItemConfig*> _items;
    std::set<int> _ids;
};

} // namespace

void CheckRooms(const LevelView& level, Mistakes& mistakes) {
    std::set<RoomType> placed;
    for (const auto* room : level.GetNode().FindAllInChildren<RoomView>(Inactive::Include)) {
        const RoomConfig* row = Resolve<GameBalanceConfigs>().DefaultBalance().FindRoom(room->Type(), level.Id());
        // The type is recorded before the row is looked at, so a room without a row still counts
        // as placed and its items are not reported as homeless. A second room of a type is not
        // checked again, because the first check took all the level's items of that type.
        if (!placed.insert(room->Type()).second) {
            mistakes.Add(level.Source(), fmt::format("{} is placed twice", EnumName(room->Type())));
        } else if (row == nullptr) {
            mistakes.Add(level.Source(), fmt::format("{} has no row in Rooms.csv", EnumName(room->Type())));
        } else {
            RoomCheck(level, *room, *row, mistakes).Run();
        }
    }
    for (const auto* item : level.GetNode().FindAllInChildren<RoomItemView>(Inactive::Include)) {
        if (!placed.contains(item->RoomType())) {
            mistakes.Add(level.Source(),
                         fmt::format("there are items of {}, but no such room", EnumName(item->RoomType())));
        }
    }
}

} // namespace qa
