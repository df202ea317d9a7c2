#pragma once

#include <concepts>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/data/CollectionItem.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/world/points/ICollections.h"

namespace qa {

class AppEventProvider;
class Boost;
class BoostSystem;
class GameBalanceConfigs;
class LevelEventsFactory;
class LevelSystem;
class MapEventPointView;
class WindowsSystem;
struct CollectionItemData;

/// The collection items that the player owns, of all locations, in the order in which they were won. A negative
/// region means the current location, and a lookup that finds nothing gives null.
class CollectionFactory : public Object, public ICollections {
public:
    void Init();

    /// Grants the item with its permanent boost, and has it delivered. `placement` is for analytics.
    void AddItem(int id, int region, std::string_view placement);
    bool IsHaveItem(int id, int region) { return GetItem(id, region) != nullptr; }
    CollectionItem* GetItem(int id, int region) override;
    CollectionItem* GetItemByMapPoint(int id) override;
    const CollectionItemConfig* GetConfig(int id, int region) const override;

    /// The rented boost that is running, and whose it is. The windows see to it that there is only one.
    Boost* GetExtraBoost();
    CollectionItem* GetActiveItem() override;

    std::vector<CollectionItemData> GetData() const;
    /// These two neither run boosts, which are saved by themselves, nor deliver anything.
    void LoadFromData(const std::vector<CollectionItemData>& records);
    void LoadFromData(int id, int region);

    /// The first owned item whose row passes.
    template <std::predicate<const CollectionItemConfig&> Predicate>
    CollectionItem* FindOwned(Predicate predicate) {
        for (CollectionItem& item : _items) {
            if (predicate(item.Config())) {
                return &item;
            }
        }
        return nullptr;
    }

    Event<> CollectionUpdated;

private:
    int RegionOrCurrent(int region) const;
    bool ComesWithPoint(const CollectionItemConfig& row, int pointId) const;
    void OnCorpsePointBought(MapEventPointView& point);
    void ReportAdded(const CollectionItemConfig& row, std::string_view placement) const;

    Inject<AppEventProvider> _eventProvider;
    Inject<BoostSystem> _boosts;
    Inject<GameBalanceConfigs> _balance;
    Inject<LevelEventsFactory> _levelEvents;
    Inject<LevelSystem> _levels;
    Inject<WindowsSystem> _windows;

    std::deque<CollectionItem> _items;
};

} // namespace qa
