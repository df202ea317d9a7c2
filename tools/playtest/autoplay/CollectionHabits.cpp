/*
 * Collects the items that bought map points still owe the player, and rents a boost from an owned
 * item when gems are plentiful. Both habits choose their target from the game's state, go to its
 * window by touch, and then look at the state again to see whether it worked. A target that did
 * not work out is put off, so that the player does not keep returning to it.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/data/CollectionItem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/events/map/MapEventPointView.h"
#include "game/monetization/HardSystem.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/collections/CollectionInfoWindow.h"
#include "game/progression/collections/CollectionUI.h"
#include "game/progression/collections/CollectionsWindow.h"
#include "game/progression/maps/LocationPointItem.h"
#include "game/progression/maps/LocationsWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// Gems are also wanted for other things: a boost is rented only from a reserve of several.
constexpr float RentsInReserve = 3;

// The point's id is also the item's id within the region. Points without a config, or whose id has
// no item there, are not missing anything.
bool IsItemMissing(const MapEventPointView* point) {
    return point->IsBought() && point->Config() != nullptr &&
           Resolve<CollectionFactory>().GetConfig(point->Id(), point->Config()->Region) != nullptr &&
           !Resolve<CollectionFactory>().IsHaveItem(point->Id(), point->Config()->Region);
}

/// The owned item of this location whose rented boost is worth most, when none runs and the gems are there.
const CollectionItem* ItemToRent() {
    auto& collections = Resolve<CollectionFactory>();
    const float price = Resolve<GameBalanceConfigs>().DefaultBalance().CollectionBoostPrice;
    // At a price of 20 this asks for 60 gems, so that renting leaves 40 for other things.
    if (collections.GetExtraBoost() != nullptr || !Resolve<HardSystem>().IsEnough(price * RentsInReserve)) {
        return nullptr;
    }
    const CollectionItem* best = nullptr;
    // Ids are counted up from 1 until one has no config, so a gap in them would hide the items
    // after it.
    for (int id = 1; const CollectionItemConfig* row = collections.GetConfig(id, CollectionFactory::CurrentRegion);
         ++id) {
        const CollectionItem* item = collections.GetItem(id, CollectionFactory::CurrentRegion);
        // On equal quality the lower id stays: with qualities 2, 3 and 3, all owned, the second
        // item is chosen.
        if (item != nullptr && (best == nullptr || row->Quality > best->Config().Quality)) {
            best = item;
        }
    }
    return best;
}

} // namespace

bool ClaimCollectible(Player& player) {
    // Kept in a local list, because the place of the chosen point in it is needed again once the
    // window is open.
    const std::vector<MapEventPointView*> points = Resolve<LevelEventsFactory>().GetCorpsePoints();
    const auto point = std::ranges::find_if(points, &IsItemMissing);
    if (point == points.end() || player.HasPutOff(**point)) {
        return false;
    }
    player.CloseWindows();
    player.Press("LocationsButton");
    player.Glance();
    if (const auto* window = Player::Sees<LocationsWindow>()) {
        // The tile is found by position, which relies on the window listing its points in the same
        // order as `GetCorpsePoints`.
        const auto items = window->GetNode().FindAllInChildren<LocationPointItem>();
        player.ScrollToAndPress(*items.at(point - points.begin())->GetTutorialButton());
    }
    // Asks the same question that chose the point, so a press that brought no item counts as a
    // failure.
    return player.PutOffUnless(!IsItemMissing(*point), **point);
}

bool RentCollectionBoost(Player& player) {
    const CollectionItem* item = ItemToRent();
    if (item == nullptr || !Resolve<GameFlags>().Has(GameFlag::LocationsOpened) || player.HasPutOff(*item)) {
        return false;
    }
    player.CloseWindows();
    player.Press("CollectionsButton");
    player.Glance();
    if (const auto* window = Player::Sees<CollectionsWindow>()) {
        for (const CollectionUI* tile : window->Items()) {
            // Tiles are told apart by node name, such as Item2_5 for item 5 of region 2. If none
            // matches, nothing is pressed and the item is put off below.
            if (tile->GetNode().Name() == fmt::format("Item{}_{}", item->Config().Region, item->Config().Id)) {
                player.ScrollToAndPress(*tile->Button());
                player.Glance();
                break;
            }
        }
    }
    if (Player::Sees<CollectionInfoWindow>() != nullptr) {
        player.Press("Actions/PayHard");
        player.Glance();
    }
    // `ItemToRent` gives an item only while no boost runs, so one that runs now came during this
    // visit.
    return player.PutOffUnless(Resolve<CollectionFactory>().GetExtraBoost() != nullptr, *item);
}

} // namespace qa
