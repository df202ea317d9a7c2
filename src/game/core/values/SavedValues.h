#pragma once

#include <span>

#include "game/core/timers/GameProgress.h"
#include "game/core/values/GameParam.h"

// Between the save records and the values and timers of `GameSystem`, which all three kinds of file have a share of.
// What `GameSystem` does not have is skipped.

namespace qa {

GameParamsData CollectValue(GameParamType type);
void RestoreValue(const GameParamsData& data);
void RestoreTimers(std::span<const GameProgressData> timers);
void AddToValue(GameParamType type, float amount);

} // namespace qa
