#pragma once

#include "engine/object/Enum.h"
#include "game/data/types/GameParamType.h"

// The values and timers as every kind of save file holds them.

namespace qa {

/// A value as it is saved.
struct GameParamsData {
    GameParamType Type = GameParamType::None;
    float Value = 0;
};

QA_ENUM(GameProgressState, None, Active, Completed, Paused);

/// A timer as it is saved.
struct GameProgressData {
    GameProgressState State = GameProgressState::None;
    GameParamType Type = GameParamType::None;
    float Target = 0;
    float Current = 0;
    bool IsShowAdsWithNoAds = false;
};

} // namespace qa
