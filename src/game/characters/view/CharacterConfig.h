#pragma once

#include <optional>

#include "game/data/types/CharacterType.h"
#include "game/data/types/RoomType.h"

namespace qa {

/// Who a character is, for as long as it is in the level.
struct CharacterConfig {
    /// The room that it works for.
    RoomType Room = RoomType::None;
    CharacterType Type = CharacterType::None;
    /// The id of a manager's card.
    std::optional<int> Card = std::nullopt;
    bool Savable = false;
    /// False for one that is placed in the level's template.
    bool IsPoolable = false;
};

} // namespace qa
