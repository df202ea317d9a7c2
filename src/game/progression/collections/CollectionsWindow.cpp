/*
 * Builds the collections window from the balance table. Init walks the rows once, creates a
 * heading when a region first needs one, and puts a tile for each accepted row under it. The tiles
 * then keep themselves up to date, so Open only has to open the panel of the running boost.
 */
#include "game/progression/collections/CollectionsWindow.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/data/Prefabs.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/progression/collections/CollectionActiveUI.h"
#include "game/progression/collections/CollectionGroup.h"
#include "game/progression/collections/CollectionUI.h"

namespace qa {

QA_COMPONENT(CollectionsWindow);

namespace {

constexpr std::string_view ComingSoon = "COMING_SOON";

} // namespace

void CollectionsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("container", _container);
    fields.Required("activeUI", _collectionActiveUI);
    fields("region", _regionId);
}

void CollectionsWindow::Init() {
    BaseWindow::Init();
    const Prefabs& prefabs = Resolve<Prefabs>();
    for (const CollectionItemConfig& row : Resolve<GameBalanceConfigs>().DefaultBalance().Collections) {
        // With _regionId 2, a row of region 3 is skipped unless its token is COMING_SOON; with -1
        // every row passes.
        if (_regionId != -1 && row.Token != ComingSoon && row.Region != _regionId) {
            continue;
        }
        // Headings are made on demand, so they are created in the order in which regions first
        // appear in the table.
        CollectionGroup* group = GroupOf(row.Region);
        if (group == nullptr) {
            continue;
        }
        Node& tile = prefabs.Require<CollectionUI>().GetNode().Copy(&group->Container(), true);
        tile.SetName(fmt::format("Item{}_{}", row.Region, row.Id));
        if (auto* item = tile.Get<CollectionUI>()) {
            item->Init(row);
            // Only tiles really made are counted, so an index into this list can differ from the
            // row number in the balance.
            _items.emplace_back(item);
        }
    }
    _collectionActiveUI->Init();
}

void CollectionsWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
    _collectionActiveUI->Open();
}

BaseButton* CollectionsWindow::GetTutorialButton(int index) {
    // With five tiles, indexes 0 to 4 are valid and any other gives null. The handle is checked
    // too, as its tile may be gone.
    return index >= 0 && index < std::ssize(_items) && _items[index] != nullptr ? _items[index]->Button() : nullptr;
}

CollectionGroup* CollectionsWindow::GroupOf(int region) {
    // The subscript adds an empty handle for a new region, and the reference lets the assignment
    // below fill that same entry. For an unknown region it stays empty, so the next row of that
    // region searches the maps again.
    Handle<CollectionGroup>& group = _spawnedRegionGroup[region];
    if (group == nullptr) {
        // A location that the map does not know has no heading, and its items are left out.
        const std::vector<MapConfig>& maps = Resolve<GameBalanceConfigs>().DefaultBalance().MapConfigs;
        const auto map = std::ranges::find(maps, region, &MapConfig::Id);
        if (map == maps.end()) {
            return nullptr;
        }
        Node& node = Resolve<Prefabs>().Require<CollectionGroup>().GetNode().Copy(_container, true);
        node.SetName(fmt::format("Location{}", region));
        group = node.Get<CollectionGroup>();
        group->Init(region, &*map);
    }
    return group.Get();
}

} // namespace qa
