/*
 * Grants collection items and answers which of them are owned. Rewards and bought corpse points
 * both end in AddItem, which stores the item, runs its boost, starts the map event and then tells
 * listeners and analytics. Loading fills the same list but raises only CollectionUpdated. Lookups
 * walk that list and compare balance rows, after a negative region has been replaced by the id of
 * the current level.
 */
#include "game/progression/collections/CollectionFactory.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/save/MainRecords.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"

namespace qa {

void CollectionFactory::Init() {
    // The amount is ignored, so a card reward grants one item however large the figure is. Both
    // callbacks capture this, so the factory must outlive their use by GameSystem.
    Resolve<GameSystem>().RegisterReward(
        GameParamType::CollectionCard,
        {.Grant = [this](double, GetCurrencyPlace, int id) { AddItem(id, CurrentRegion, "Task"); },
         .IsHeld = [this](int id, int region) { return IsHaveItem(id, region); }});
    _levelEvents->OnCorpsePointBought += {this, &CollectionFactory::OnCorpsePointBought};
}

void CollectionFactory::AddItem(int id, int region, std::string_view placement) {
    region = RegionOrCurrent(region);
    // A second grant stops here, before the boost is run again or anything is shown or reported.
    if (const CollectionItem* owned = GetItem(id, region)) {
        Log::Warning("Collection item {} is already exist", owned->Config().Token);
        return;
    }
    const CollectionItemConfig* row = GetConfig(id, region);
    if (row == nullptr) {
        return;
    }
    // The list is a deque, so adding at its end leaves the pointers handed out by GetItem valid.
    _items.emplace_back(*row);
    _boosts->RunIdBoost(row->BoostId);
    _windows->CloseAllWindows();
    _levelEvents->RunCollectionAddEvent(*row);
    // Raised after the item is in the list, because listeners such as CollectionUI ask GetItem
    // again to choose how to draw.
    CollectionUpdated();
    ReportAdded(*row, placement);
}

CollectionItem* CollectionFactory::GetItem(int id, int region) {
    region = RegionOrCurrent(region);
    return FindOwned([&](const CollectionItemConfig& row) { return row.Id == id && row.Region == region; });
}

CollectionItem* CollectionFactory::GetItemByMapPoint(int id) {
    return FindOwned([&](const CollectionItemConfig& row) { return ComesWithPoint(row, id); });
}

const CollectionItemConfig* CollectionFactory::GetConfig(int id, int region) const {
    region = RegionOrCurrent(region);
    const std::vector<CollectionItemConfig>& rows = _balance->DefaultBalance().Collections;
    const auto row =
        std::ranges::find_if(rows, [&](const CollectionItemConfig& r) { return r.Id == id && r.Region == region; });
    return row != rows.end() ? &*row : nullptr;
}

Boost* CollectionFactory::GetExtraBoost() {
    const CollectionItem* item = GetActiveItem();
    // GetActiveItem returns only an item whose boost is found and active, so a boost returned here
    // is a running one.
    return item != nullptr ? _boosts->GetBoostById(item->Config().ExtraBoostId) : nullptr;
}

CollectionItem* CollectionFactory::GetActiveItem() {
    for (CollectionItem& item : _items) {
        // Items whose extra boost id finds no boost are passed over. If two boosts ran at once,
        // the item won first would be returned.
        if (const Boost* boost = _boosts->GetBoostById(item.Config().ExtraBoostId); boost && boost->IsActive()) {
            return &item;
        }
    }
    return nullptr;
}

std::vector<CollectionItemData> CollectionFactory::GetData() const {
    std::vector<CollectionItemData> records;
    for (const CollectionItem& item : _items) {
        // Only the id and region are kept; everything else is read from the balance row again on
        // loading.
        records.push_back({item.Config().Id, item.Config().Region});
    }
    return records;
}

void CollectionFactory::LoadFromData(const std::vector<CollectionItemData>& records) {
    // This destroys the items, so raw pointers from earlier lookups must not be used after a load.
    _items.clear();
    for (const CollectionItemData& record : records) {
        // Records without a balance row are dropped, and the check against GetItem leaves out
        // repeated ones. A dropped record is also absent from the next GetData.
        if (const CollectionItemConfig* row = GetConfig(record.Id, record.Region);
            row && !GetItem(row->Id, row->Region)) {
            _items.emplace_back(*row);
        }
    }
    CollectionUpdated();
}

void CollectionFactory::LoadFromData(int id, int region) {
    // Adds to the list without clearing it. The event below is raised even when nothing was added.
    if (const CollectionItemConfig* row = GetConfig(id, region); row && !GetItem(id, region)) {
        _items.emplace_back(*row);
    }
    CollectionUpdated();
}

int CollectionFactory::RegionOrCurrent(int region) const {
    // Region 3 stays 3, while -1 becomes 2 on the level with id 2. With no current level the
    // negative value is returned as it came.
    if (region >= 0) {
        return region;
    }
    const LevelView* level = _levels->CurrentLevel();
    return level != nullptr ? level->Id() : region;
}

bool CollectionFactory::ComesWithPoint(const CollectionItemConfig& row, int pointId) const {
    // The point id alone is not enough: a row for point 4 in another region does not match while
    // the player is here.
    return row.Place == CollectionPlace::BuyCorpsePoint && row.PlaceId == pointId &&
           row.Region == RegionOrCurrent(CurrentRegion);
}

void CollectionFactory::OnCorpsePointBought(MapEventPointView& point) {
    const std::vector<CollectionItemConfig>& rows = _balance->DefaultBalance().Collections;
    // Takes the first matching row, so one point grants at most one item; a point without a row
    // grants none.
    const auto row =
        std::ranges::find_if(rows, [&](const CollectionItemConfig& r) { return ComesWithPoint(r, point.Id()); });
    if (row != rows.end()) {
        // ComesWithPoint has already tied the row to the current region, so CurrentRegion leads
        // AddItem back to the same row.
        AddItem(row->Id, CurrentRegion, "Task");
    }
}

void CollectionFactory::ReportAdded(const CollectionItemConfig& row, std::string_view placement) const {
    const std::vector<MapConfig>& maps = _balance->DefaultBalance().MapConfigs;
    const auto map = std::ranges::find(maps, row.Region, &MapConfig::Id);
    // A region without its row is refused by check-content; should one slip through, it counts as a main location.
    const bool isEvent = map != maps.end() && map->IsEvent;
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::CollectionItemAdded,
                                 {placement, row.Token, row.Quality, isEvent ? "LTE" : "main"});
}

} // namespace qa
