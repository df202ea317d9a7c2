/*
 * Checks that research and locations agree between the default balance and what the player sees of
 * them. Research is compared in both directions, rows against tiles and tiles against rows, so
 * that neither can exist without the other. For the maps, the entries and slots in the scene are
 * held against the balance, the level templates, the texts and the sprites. Texts and most sprites
 * go through RequireToken and RequireSprite, which record the mistake themselves.
 */
#include "check-content/ProgressionChecks.h"

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/core/SceneData.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/maps/LocationPointItem.h"
#include "game/progression/maps/MapsWindowItem.h"

namespace qa {

namespace {

using Tiles = std::vector<ImprovementItem*>;

/// The research window counts and shows these tabs only.
constexpr WindowTabType ResearchTabs[] = {WindowTabType::FuneralHome, WindowTabType::Employees, WindowTabType::Economy};

const std::vector<ImprovementsConfig>& ResearchRows() {
    return Resolve<GameBalanceConfigs>().DefaultBalance().Improvements;
}

// Null when there is no such row; otherwise it points into the balance table itself. Of several
// rows with one Id it gives the first.
const ImprovementsConfig* FindResearch(int id) {
    const auto row = std::ranges::find(ResearchRows(), id, &ImprovementsConfig::Id);
    return row != ResearchRows().end() ? &*row : nullptr;
}

/// Whether following `PrevId` from row to row comes to an end.
bool IsReachable(const ImprovementsConfig& research) {
    const ImprovementsConfig* row = &research;
    // A chain without a circle visits no row twice, so it ends within as many steps as there are
    // rows. With three rows, 3 to 2 to 1 reaches a PrevId of 0 on the third step, while 2 to 3 to
    // 2 uses up the steps and fails. Without the limit a circle would loop for ever.
    for (std::size_t steps = 0; row != nullptr && steps < ResearchRows().size(); ++steps) {
        if (row->PrevId == 0) {
            return true;
        }
        // A PrevId that names no row gives null, which ends the loop and counts as unreachable.
        row = FindResearch(row->PrevId);
    }
    return false;
}

void CheckResearchRow(const ImprovementsConfig& row, const Tiles& tiles, Mistakes& mistakes) {
    // Both no tile and two tiles for the same research are reported.
    if (std::ranges::count(tiles, row.Id, &ImprovementItem::Id) != 1) {
        mistakes.Add(row.Source, fmt::format("research {} needs one tile in the research window", row.Id));
    }
    if (!IsReachable(row)) {
        mistakes.Add(row.Source, "PrevId leads to a missing research, or in a circle");
    }
    if (row.Time <= 0) {
        mistakes.Add(row.Source, "Time must be above 0");
    }
    const std::vector<BoostConfig>& boosts = Resolve<GameBalanceConfigs>().DefaultBalance().Boosts;
    if (std::ranges::find(boosts, row.BoostId, &BoostConfig::Id) == boosts.end()) {
        mistakes.Add(row.Source,
                     fmt::format("BoostId {} is no row of Boosts: the research would do nothing", row.BoostId));
    }
    // The token must have a text as written and also in capitals. If it is in capitals already, a
    // missing text gives the same line twice and Mistakes keeps one.
    for (const std::string& token : {row.Token, ToUpper(row.Token), row.TokenDesc}) {
        RequireToken(token, row.Source, mistakes);
    }
    if (PrettyPrint::ToLocalized(row.TokenDesc).find("%1") == std::string::npos) {
        mistakes.Add(row.Source, fmt::format("the text '{}' has no %1 for the effect", row.TokenDesc));
    }
    const auto& resources = Resolve<GameResources>();
    // An icon counts as missing when it gives the same sprite as an empty name, so a row with an
    // empty Icon is reported as well.
    if (resources.GetRoomIconSprite(row.Icon) == resources.GetRoomIconSprite("")) {
        mistakes.Add(row.Source, fmt::format("there is no room icon '{}'", row.Icon));
    }
}

} // namespace

void CheckResearch(Mistakes& mistakes) {
    // Gathered once and used for both directions, with inactive tiles included, so that tabs which
    // are not open count too.
    const Tiles tiles = Resolve<SceneData>().UI().FindAllInChildren<ImprovementItem>(Inactive::Include);
    for (const ImprovementsConfig& row : ResearchRows()) {
        CheckResearchRow(row, tiles, mistakes);
    }
    for (const ImprovementItem* tile : tiles) {
        // The other direction: a tile whose row was removed or renumbered would not be noticed by
        // the loop over the rows.
        if (FindResearch(tile->Id()) == nullptr) {
            mistakes.Add(tile->Source(), fmt::format("there is no research {}", tile->Id()));
        }
        if (std::ranges::find(ResearchTabs, tile->TabType()) == std::end(ResearchTabs)) {
            mistakes.Add(tile->Source(), "a research is on the tab FuneralHome, Employees or Economy");
        }
    }
}

void CheckMaps(Mistakes& mistakes) {
    const auto& balance = Resolve<GameBalanceConfigs>().DefaultBalance();
    const Node& ui = Resolve<SceneData>().UI();
    for (const MapsWindowItem* entry : ui.FindAllInChildren<MapsWindowItem>(Inactive::Include)) {
        const int id = entry->Id();
        // A location with two rows is reported just like one with none.
        if (std::ranges::count(balance.MapConfigs, id, &MapConfig::Id) != 1) {
            mistakes.Add(entry->Source(), fmt::format("location {} needs one row in MapConfigs", id));
        }
        if (!Resolve<Templates>().Has(LevelSystem::TemplateOf(id))) {
            mistakes.Add(entry->Source(), fmt::format("there is no level {} to move to", id));
        }
        // The names are built from the id: location 3 needs the texts MAP3 and MAP3_DESC and the
        // sprite Map3.
        RequireToken(fmt::format("MAP{}", id), entry->Source(), mistakes);
        RequireToken(fmt::format("MAP{}_DESC", id), entry->Source(), mistakes);
        RequireSprite(fmt::format("Map{}", id), entry->Source(), mistakes);
    }

    // Signed, like the result of std::ranges::count that it is compared with below.
    const auto items = std::ssize(ui.FindAllInChildren<LocationPointItem>(Inactive::Include));
    const auto& resources = Resolve<GameResources>();
    for (const MapEventPointConfig& point : balance.MapEventPoints) {
        // The limit holds for each region and not for all points together: with 5 slots, two
        // regions of 4 points pass, while a region of 6 has each of its 6 rows reported.
        if (std::ranges::count(balance.MapEventPoints, point.Region, &MapEventPointConfig::Region) > items) {
            mistakes.Add(point.Source, fmt::format("the locations window has room for only {} points", items));
        }
        RequireToken(fmt::format("LOCATION_POINT_{}", point.Id), point.Source, mistakes);
        const std::string picture = fmt::format("location{}", point.Id);
        // Told missing in the same way as the room icons, by comparing with the sprite for an
        // empty name.
        if (resources.GetMapEventPointIconSprite(picture) == resources.GetMapEventPointIconSprite("")) {
            mistakes.Add(point.Source, fmt::format("there is no sprite 'MapPoints/{}'", picture));
        }
    }
    for (const CollectionItemConfig& item : balance.Collections) {
        if (item.Id <= 0) {
            mistakes.Add(item.Source, "a collection item's Id must be above 0");
        }
    }
}

} // namespace qa
