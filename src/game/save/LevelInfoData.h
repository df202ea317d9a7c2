#pragma once

#include "engine/object/Enum.h"

namespace qa {

QA_ENUM(LevelType, None, Main, LongTimeEvent);

/// Names a location.
struct LevelInfoData {
    int Id = 0;
    LevelType Type = LevelType::None;

    bool operator==(const LevelInfoData&) const = default;
};

/// Where a new game starts, and where the game goes when another location cannot be loaded.
inline constexpr LevelInfoData FirstLocation{1, LevelType::Main};
/// Main locations have ids below this one.
inline constexpr int FirstEventLocationId = 100;

} // namespace qa
