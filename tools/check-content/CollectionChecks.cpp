/*
 * Checks the collection items twice over: CheckCollections compares the tables of the default
 * balance with one another, and CheckCollectionPlaces compares them with what stands in one level.
 * Region ties the two together, as it is matched with the Id of a MapConfigs row and with the
 * level's Id. Items and points in town are paired by Region and Id, and the pairing is checked
 * from both sides. An item whose Token is ComingSoon is held to fewer rules in both.
 */
#include "check-content/CollectionChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/map/CollectionCorpsePorter.h"
#include "game/events/map/MapEventPointView.h"
#include "game/progression/collections/ExtraBoostButtons.h"
#include "game/world/LevelView.h"
#include "game/world/points/CollectionGraveView.h"

namespace qa {

namespace {

// An item with this Token needs only its own Id and a location; its boosts, place, texts, pictures
// and monument are not asked for.
constexpr std::string_view ComingSoon = "COMING_SOON";

const BalanceConfig& Balance() {
    return Resolve<GameBalanceConfigs>().DefaultBalance();
}

bool IsCollectionParam(GameParamType type) {
    return type == GameParamType::CycleDelay || type == GameParamType::Income || type == GameParamType::MoveSpeed;
}

// Serves both boosts of an item: `rented` picks the column named in the message and the rule for
// Duration. A missing row is reported at the item, but a wrong one at the boost, where it has to
// be changed.
void CheckBoost(int id, bool rented, const CollectionItemConfig& item, Mistakes& mistakes) {
    const auto row = std::ranges::find(Balance().Boosts, id, &BoostConfig::Id);
    const std::string_view name = rented ? "ExtraBoostId" : "BoostId";
    if (row == Balance().Boosts.end()) {
        mistakes.Add(item.Source, fmt::format("{} {} is no row of Boosts", name, id));
        return;
    }
    // The default AdPlacement stands for no ad. Any of the three conditions brings the same
    // message.
    if (!IsCollectionParam(row->ParamType) || row->Placement != AdPlacement{} || row->RoomType != RoomType::None) {
        mistakes.Add(row->Source, "a collection item's boost is of CycleDelay, Income or MoveSpeed, for no room or ad");
    }
    // A Duration equal to RenewalSeconds is refused too: it must be longer.
    if (rented && row->Duration <= ExtraBoostButtons::RenewalSeconds) {
        mistakes.Add(row->Source,
                     fmt::format("a rented boost lasts more than {} s", ExtraBoostButtons::RenewalSeconds));
    }
    if (!rented && row->Duration != 0) {
        mistakes.Add(row->Source, "a collection item's own boost lasts for good: Duration 0");
    }
}

void CheckPlace(const CollectionItemConfig& item, Mistakes& mistakes) {
    const auto& points = Balance().MapEventPoints;
    const auto isPoint = [&](int id) {
        return std::ranges::any_of(points, [&](const auto& p) { return p.Region == item.Region && p.Id == id; });
    };
    // Item 5 of region 2 needs PlaceId 5 and a point 5 in region 2; a point 5 in region 1 does not
    // help.
    if (item.Place == CollectionPlace::BuyCorpsePoint && (item.PlaceId != item.Id || !isPoint(item.Id))) {
        mistakes.Add(item.Source, "an item of a point in town has its Id as PlaceId, and that point in MapEventPoints");
    }
    // CheckCollections matches a point with its item by Region and Id alone, so a point with this
    // Id would take the task's item for its own.
    if (item.Place == CollectionPlace::FinishTask && isPoint(item.Id)) {
        mistakes.Add(item.Source, "a task's item must not have the Id of a point in town");
    }
}

void CheckItem(const CollectionItemConfig& item, Mistakes& mistakes) {
    const auto& rows = Balance().Collections;
    // The item counts itself, so only more than 1 is a repeat, and each of the rows involved is
    // reported. The same Id in another Region is no repeat.
    if (std::ranges::count_if(rows, [&](const auto& r) { return r.Region == item.Region && r.Id == item.Id; }) > 1) {
        mistakes.Add(item.Source, fmt::format("item {} of location {} is there twice", item.Id, item.Region));
    }
    if (std::ranges::count(Balance().MapConfigs, item.Region, &MapConfig::Id) != 1) {
        mistakes.Add(item.Source, fmt::format("location {} needs one row in MapConfigs", item.Region));
    }
    // The two checks above come before this return so that they hold for every item, ComingSoon or
    // not.
    if (item.Token == ComingSoon) {
        return;
    }
    CheckBoost(item.BoostId, false, item, mistakes);
    CheckBoost(item.ExtraBoostId, true, item, mistakes);
    CheckPlace(item, mistakes);
    // The table may write the Token in any case, but keys are built in capitals: "rose" needs the
    // texts ROSE and ROSE_DESC and the sprites Avatars/ROSE and Avatars/ROSE_INFO.
    const std::string token = ToUpper(item.Token);
    RequireToken(token, item.Source, mistakes);
    RequireToken(token + "_DESC", item.Source, mistakes);
    RequireSprite("Avatars/" + token, item.Source, mistakes);
    RequireSprite("Avatars/" + token + "_INFO", item.Source, mistakes);
    if (item.SkinId < 0 || item.SkinId > 3) {
        mistakes.Add(item.Source, "SkinId is one of the corpse's four looks, 0 to 3");
    }
}

// Searches the whole tree it is given, inactive nodes too, for a single point that meets all three
// conditions; they may not be spread over several points.
bool HasPoint(const Node& level, MapPoints::Type type, CharacterType serves, RoomType room) {
    return std::ranges::any_of(level.FindAllInChildren<PointView>(Inactive::Include), [&](const PointView* point) {
        return point->Type() == type && point->RoomType() == room && point->Serves(serves);
    });
}

} // namespace

void CheckCollections(Mistakes& mistakes) {
    for (const CollectionItemConfig& item : Balance().Collections) {
        CheckItem(item, mistakes);
    }
    for (const MapEventPointConfig& point : Balance().MapEventPoints) {
        const auto isItsItem = [&](const auto& item) { return item.Region == point.Region && item.Id == point.Id; };
        // The other direction of CheckPlace: here the point looks for its item. Points whose
        // Region is 0 or less are left out.
        if (point.Region > 0 && std::ranges::none_of(Balance().Collections, isItsItem)) {
            mistakes.Add(point.Source,
                         fmt::format("point {} of location {} needs its collection item", point.Id, point.Region));
        }
    }
}

void CheckCollectionPlaces(const LevelView& level, Mistakes& mistakes) {
    const Node& root = level.GetNode();
    const auto graves = root.FindAllInChildren<CollectionGraveView>(Inactive::Include);
    const auto points = root.FindAllInChildren<MapEventPointView>(Inactive::Include);
    bool hasItems = false;
    for (const CollectionItemConfig& item : Balance().Collections) {
        if (item.Region != level.Id() || item.Token == ComingSoon) {
            continue;
        }
        // Set only after the skip above, so a location whose items are all ComingSoon counts as
        // having none and needs no porters.
        hasItems = true;
        // None and two are both mistakes. The monuments are gathered once before the loop and
        // compared by Id.
        if (std::ranges::count(graves, item.Id, &CollectionGraveView::Id) != 1) {
            mistakes.Add(level.Source(), fmt::format("collection item {} needs one monument here", item.Id));
        }
    }
    for (const MapEventPointConfig& point : Balance().MapEventPoints) {
        // Points are checked before the return below, so they must have their place even in a
        // level without items to show.
        if (point.Region == level.Id() && std::ranges::count(points, point.Id, &MapEventPointView::Id) != 1) {
            mistakes.Add(level.Source(),
                         fmt::format("point {} of MapEventPoints needs one place in town here", point.Id));
        }
    }
    if (!hasItems) {
        return;
    }
    if (root.FindAllInChildren<CollectionCorpsePorter>(Inactive::Include).size() != 1) {
        mistakes.Add(level.Source(), "a location with collection items needs one group of Collections/Porters");
    }
    // The two Exits differ only in the character they serve, so each is asked for separately. One
    // message covers whichever of the three is missing.
    if (!HasPoint(root, MapPoints::Type::CarSpawn, CharacterType::Default, RoomType::FuneralVisitorParking) ||
        !HasPoint(root, MapPoints::Type::Exit, CharacterType::Default, RoomType::Cemetery) ||
        !HasPoint(root, MapPoints::Type::Exit, CharacterType::CollectionService, RoomType::Cemetery)) {
        mistakes.Add(level.Source(), "the catafalque needs a CarSpawn of the car park and the cemetery's two Exits");
    }
}

} // namespace qa
