/*
 * Reads the lists of skins from a template and picks the one for the current location.
 * `IsComplete` is the check that `IdsOf` relies on: falling back to the first entry needs a list
 * that is not empty.
 */
#include "game/characters/view/CharacterSkins.h"

#include <algorithm>

#include "engine/object/Inject.h"
#include "engine/scene/Fields.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

bool IsFilled(const LocationSkins& list) {
    return !list.empty() && std::ranges::none_of(list, [](const auto& entry) { return entry.SkinIds.empty(); });
}

} // namespace

void CharacterLocationSkinLogic::Describe(Fields& fields) {
    fields("location", LocationId);
    fields.Required("ids", SkinIds);
}

void CharacterRoomTypeSkinLogic::Describe(Fields& fields) {
    fields.Required("room", RoomType);
    fields.Required("skins", ListSkin);
}

const std::vector<int>& CharacterSkins::IdsOf(const LocationSkins& list) {
    const int location = Resolve<SaveSystem>().GetCurrentLocation().Id;
    const auto entry = std::ranges::find(list, location, &CharacterLocationSkinLogic::LocationId);
    // With entries for locations 1 and 3, location 2 gets the ids of location 1. The reference
    // points into `list`, which has to outlive it.
    return (entry != list.end() ? *entry : list.front()).SkinIds;
}

void CharacterSkins::Describe(Fields& fields) {
    fields("townspeople", Townspeople);
    fields("visitors", Visitors);
    fields("manager", Managers);
    fields("gravesCleanerWork", GravesCleanerWork);
    fields("gravesCleanerMove", GravesCleanerMove);
    fields("cashEvent", CashEvent);
}

bool CharacterSkins::IsComplete() const {
    // `Managers` itself may be empty; only the lists inside it have to be filled.
    return IsFilled(Townspeople) && IsFilled(Visitors) && IsFilled(GravesCleanerWork) && IsFilled(GravesCleanerMove) &&
           IsFilled(CashEvent) && std::ranges::all_of(Managers, IsFilled, &CharacterRoomTypeSkinLogic::ListSkin);
}

} // namespace qa
