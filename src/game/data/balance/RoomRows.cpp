/*
 * Maps the tables for rooms, their items, star rewards, level caps and formula coefficients onto
 * rows, plus a list of unguided rooms. These rows have no step after loading, so each field holds
 * what its column gave. Most are identified by a room type, alone or together with an item or a
 * level.
 */
#include "game/data/balance/RoomRows.h"

#include "engine/scene/Fields.h"

namespace qa {

// The price and timer columns come in threes to match MaxLevel, so a fourth room level would need
// new fields and columns as well as a higher constant.
void RoomConfig::Describe(Fields& columns) {
    columns("Region", Region);
    columns("KeyLocalize", KeyLocalize);
    columns.Required("RoomType", RoomType);
    columns("StartLevel", StartLevel);
    columns("OtherStartLevel", OtherStartLevel);
    columns("CycleDelay", CycleDelay);
    columns("CycleDelay2", CycleDelay2);
    columns("CycleDelay3", CycleDelay3);
    columns("CorpsePrice", CorpsePrice);
    columns("PriceLevel1", PriceLevel1);
    columns("PriceLevel2", PriceLevel2);
    columns("PriceLevel3", PriceLevel3);
    columns("TimerLevel1", TimerLevel1);
    columns("TimerLevel2", TimerLevel2);
    columns("TimerLevel3", TimerLevel3);
    columns("IncludeStatistic", IncludeStatistic);
    columns("NeedManagerLvl2", NeedManagerLvl2);
    columns("NeedManagerLvl3", NeedManagerLvl3);
}

// RoomType and ItemId are both required because FullId combines them: item 7 in a room whose enum
// value is 2 gets 7 + 2 * 1000 = 2007. Item ids must stay within 0 to 999, or two rooms could
// share a full id.
void RoomItemConfig::Describe(Fields& columns) {
    columns("Region", Region);
    columns.Required("RoomType", RoomType);
    columns.Required("ItemId", ItemId);
    columns("SortId", SortId);
    columns("ViewId", ViewId);
    columns("BoughtForHard", BoughtForHard);
    columns("RequiredLevel", RequiredLevel);
    columns("StartLevel", StartLevel);
    columns("OtherStartLevel", OtherStartLevel);
    columns("Cap", Cap);
    columns("Name", Name);
    columns("Capacity", Capacity);
    columns("Price", Price);
    columns("PriceUpgrade", PriceUpgrade);
    columns("Income", Income);
    columns("CycleDelay", CycleDelay);
    columns("Seats", Seats);
    columns("BuildingTimer", BuildingTimer);
}

void RoomRewardConfig::Describe(Fields& columns) {
    columns.Required("RoomType", RoomType);
    columns.Required("ParamType", ParamType);
    columns("Level1", Level1);
    columns("Level2", Level2);
    columns("Level3", Level3);
}

// Room, item and character level together pick out one cap, so all three are required.
void RoomItemCapConfig::Describe(Fields& columns) {
    columns.Required("RoomType", RoomType);
    columns.Required("Id", Id);
    columns.Required("CharacterLevel", CharacterLevel);
    columns("LevelCap", LevelCap);
}

void ProgressionConfig::Describe(Fields& columns) {
    columns.Required("ParamType", ParamType);
    columns("Value", Value);
    columns("BaseValue", BaseValue);
}

// The room type is the required column here, not Id.
void UnguidedRooms::Describe(Fields& columns) {
    columns("Id", Id);
    columns.Required("RoomType", RoomType);
}

} // namespace qa
