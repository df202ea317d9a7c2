#pragma once

#include "game/core/state/CurrencyPlaces.h"

namespace qa {

class GameTask;
struct TaskConfig;

/// Pays the row's first reward. When that is a box, the row's further rewards are what it holds.
void ClaimTaskReward(const TaskConfig& row, GetCurrencyPlace place = GetCurrencyPlace::Quest);
/// What a task system's `CollectReward` does: a completed task is finished and its row paid, in one save.
bool CollectTaskReward(GameTask& task, GetCurrencyPlace place);

} // namespace qa
