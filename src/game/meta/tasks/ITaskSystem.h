#pragma once

#include "game/core/state/CurrencyPlaces.h"

namespace qa {

class GameTask;

/// A source of tasks as the task list window drives it: the main chain, or an event location's.
class ITaskSystem {
public:
    virtual ~ITaskSystem() = default;

    /// Takes a completed task's reward: the task is finished and its row's reward paid, saved together. False, with
    /// nothing done, for a task that is not completed, such as one whose reward was taken.
    virtual bool CollectReward(GameTask& task, GetCurrencyPlace place) = 0;
    /// The player has taken the task's reward: the next task starts.
    virtual void OnTaskButtonPressed(GameTask& task) = 0;
    /// Shows the player where the task is done.
    virtual void FollowTask(GameTask& task) = 0;
    /// Null when there is none.
    virtual GameTask* GetCurrentTask() const = 0;
};

} // namespace qa
