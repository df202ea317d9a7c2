#pragma once

#include <vector>

#include "game/data/types/RoomType.h"

namespace qa {

class Fields;

/// The skins to choose from in one location.
struct CharacterLocationSkinLogic {
    void Describe(Fields& fields);

    int LocationId = 0;
    std::vector<int> SkinIds;
};

/// The first entry also serves the locations that have none.
using LocationSkins = std::vector<CharacterLocationSkinLogic>;

struct CharacterRoomTypeSkinLogic {
    void Describe(Fields& fields);

    qa::RoomType RoomType = RoomType::None;
    LocationSkins ListSkin;
};

/// Which skins the people wear whose looks depend on the location. A skin is a variant of each of their visuals.
struct CharacterSkins {
    /// The ids of the current location; never empty for a list of a valid template.
    static const std::vector<int>& IdsOf(const LocationSkins& list);

    void Describe(Fields& fields);
    /// Every list has an entry, and every entry an id.
    bool IsComplete() const;

    LocationSkins Townspeople;
    LocationSkins Visitors;
    std::vector<CharacterRoomTypeSkinLogic> Managers;
    LocationSkins GravesCleanerWork;
    LocationSkins GravesCleanerMove;
    LocationSkins CashEvent;
};

} // namespace qa
