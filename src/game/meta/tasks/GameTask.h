#pragma once

#include <string>
#include <string_view>

#include "engine/object/Arguments.h"
#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/data/balance/TaskRows.h"
#include "game/data/types/RoomType.h"
#include "game/save/GameRecords.h"

namespace qa {

class CalculationComponent;
class RoomItemView;
class RoomsFactory;

QA_ENUM(TaskState, None, InProgress, Completed, Finished);

/// One counted goal, built from a balance row. Its owner hands it the game events of its type, and sees to rewards,
/// lists and analytics when the task raises its own.
class GameTask : public Object {
public:
    /// Without a row the task stays empty and never counts.
    explicit GameTask(const TaskConfig* config);

    const TaskConfig& Config() const { return _config; }
    int ID() const { return _config.ID; }
    int Region() const { return _config.Region; }
    GameEvents Type() const { return _config.TaskType; }
    int GetParam1() const { return _param; }
    int GetParam2() const { return _param1; }
    int GetParam3() const { return _param2; }
    RoomType GetRoomId() const { return static_cast<RoomType>(_param); }
    int GetItemId() const { return _param1; }
    /// Whether `Var1` and `Var2` name a room's item.
    bool IsRoomItemTask() const;
    /// Whether `Var1` names a room to buy or upgrade.
    bool IsRoomTask() const;
    /// The item that the task is about, if it is about one and the location has it.
    RoomItemView* FindItem() const;

    float NeedCount() const { return _needCount; }
    float CurrentCount() const { return _currentCount; }
    float Progress() const { return _currentCount == 0 ? 0 : _currentCount / _needCount; }
    TaskState State() const { return _state; }
    /// The goal is reached and the reward not yet taken.
    bool IsCompleted() const { return _state == TaskState::Completed; }
    /// The reward has been taken.
    bool IsFinished() const { return _state == TaskState::Finished; }
    /// The row's first reward; null when it has none.
    const Reward* GetReward() const { return _config.Rewards.empty() ? nullptr : &_config.Rewards.front(); }
    float GetRewardCount() const { return GetReward() != nullptr ? GetReward()->Amount : 0; }

    /// Counts one game event of the task's type. An event that lacks an argument which the type reads is skipped.
    void Process(const Arguments& parameters);
    /// Adds progress, up to the goal. Adding 0 completes a task whose goal is met already.
    void Increment(float count);
    void Complete();
    /// For the owner to call when the reward is taken.
    void Finish();
    /// Starts over. A `Launch` task is met by being there.
    void Reset();
    void UpdateTarget(float value) { _needCount = value; }

    /// The record of a task whose goal is rebuilt from its row.
    TaskData GetData() const { return {.Id = ID(), .CurrentCount = _currentCount, .Finished = IsFinished()}; }
    /// Raises nothing.
    void LoadFromData(const TaskData& data);

    /// What to do, in the player's words. An item's name is shown in `accentColor`, "#RRGGBB", or else in green.
    std::string GetTaskText(std::string_view accentColor = {}) const;
    /// "7/10".
    std::string GetProgressText() const;
    std::string ToString() const;

    Event<GameTask&> OnStarted; ///< On the first progress.
    Event<GameTask&> OnCompleted;
    Event<GameTask&> OnFinished;
    Event<float> OnIncrement; ///< With the amount that was really added.

private:
    void SetGoal();
    /// Whether an event passes the filters of the row.
    bool Concerns(const Arguments& parameters) const;
    void SetCount(float count);
    void ReachLevel(std::optional<float> level);
    void ReachTotal(std::optional<int> total);

    Inject<RoomsFactory> _rooms;
    Inject<CalculationComponent> _calculation;

    TaskConfig _config;
    TaskState _state = TaskState::None;
    int _param = 0;
    int _param1 = 0;
    int _param2 = 0;
    float _needCount = 0;
    float _currentCount = 0;
};

} // namespace qa
