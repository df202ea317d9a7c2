/*
 * Describes the rows for cards, boosts, research, collection items, map locations and offline
 * burials. Describe binds each column to a field by name, with the identifying column marked as
 * required. Only the row listing a location's cards needs a second step, which turns its two id
 * texts into lists of numbers and rejects the row if a piece is not a number.
 */
#include "game/data/balance/ProgressionRows.h"

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"

namespace qa {

namespace {

// Splits the text at semicolons and keeps the ids in written order, duplicates included:
// "12;15;12" gives 12, 15, 12. It checks only that a piece is a number, not that a card with that
// id exists.
std::vector<int> ParseIds(std::string_view text, SourceLocation where) {
    std::vector<int> ids;
    for (const std::string_view piece : SplitList(text, ';')) {
        const std::optional<int> id = ParseInt(piece);
        // One bad piece fails the whole text, so "12;x" throws and the 12 is lost with it. The
        // location passed in lets the error point at the table line.
        if (!id) {
            throw ContentError(where, fmt::format("'{}' is not a card id", piece));
        }
        ids.push_back(*id);
    }
    return ids;
}

} // namespace

void CardConfig::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("CardType", CardType);
    columns("Quality", Quality);
    columns("RoomType", RoomType);
    columns("RareBoxWeight", RareBoxWeight);
    columns("EpicBoxWeight", EpicBoxWeight);
    columns("LegendaryBoxWeight", LegendaryBoxWeight);
    columns("Name", Name);
}

// Binds the raw texts only. IdsShow and IdsDrop are not columns and stay empty until OnParsed has
// run.
void CardsLocation::Describe(Fields& columns) {
    columns.Required("Region", Region);
    columns("IdsShowText", IdsShowText);
    columns("IdsDropText", IdsDropText);
}

// Source must be set before this runs, as it is what an error reports. A bad show list throws
// before the drop list is looked at.
void CardsLocation::OnParsed() {
    IdsShow = ParseIds(IdsShowText, Source);
    IdsDrop = ParseIds(IdsDropText, Source);
}

void BoostConfig::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("Placement", Placement);
    columns("RoomType", RoomType);
    columns("Sort", Sort);
    columns("ParamType", ParamType);
    columns("K", K);
    columns("Duration", Duration);
    columns("NextDurationDelta", NextDurationDelta);
    columns("MaxCount", MaxCount);
    columns("IncludePrevDuration", IncludePrevDuration);
    columns("Global", Global);
    columns("Migrates", Migrates);
    columns("BoostIcon", BoostIcon);
}

void ImprovementsConfig::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("PrevId", PrevId);
    columns("Price", Price);
    columns("Time", Time);
    columns("BoostId", BoostId);
    columns("Level", Level);
    columns("Token", Token);
    columns("TokenDesc", TokenDesc);
    columns("Icon", Icon);
    columns("Group", Group);
}

// Id is the required key here, even though Region is listed ahead of it.
void CollectionItemConfig::Describe(Fields& columns) {
    columns("Region", Region);
    columns.Required("Id", Id);
    columns("Token", Token);
    columns("BoostId", BoostId);
    columns("ExtraBoostId", ExtraBoostId);
    columns("Quality", Quality);
    columns("Place", Place);
    columns("PlaceId", PlaceId);
    columns("SkinId", SkinId);
}

void MapConfig::Describe(Fields& columns) {
    columns.Required("Id", Id);
    columns("Corpse", Corpse);
    columns("IsComingSoon", IsComingSoon);
    columns("IsEvent", IsEvent);
}

void MapEventPointConfig::Describe(Fields& columns) {
    columns("Region", Region);
    columns.Required("Id", Id);
    columns("Name", Name);
    columns("Price", Price);
    columns("BuildingTime", BuildingTime);
    columns("CycleDelay", CycleDelay);
    columns("StartLevel", StartLevel);
    columns("Cap", Cap);
}

void OfflineCorpses::Describe(Fields& columns) {
    columns.Required("LocationId", LocationId);
    columns("K", K);
    columns("MaxCorpses", MaxCorpses);
}

} // namespace qa
