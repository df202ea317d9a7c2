#pragma once

#include "game/core/state/CurrencyPlaces.h"

namespace qa {

struct TaskConfig;

/// Pays the row's first reward. When that is a box, the row's further rewards are what it holds.
void ClaimTaskReward(const TaskConfig& row, GetCurrencyPlace place = GetCurrencyPlace::Quest);

} // namespace qa
