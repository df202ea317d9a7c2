#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/ITaskSystem.h"

namespace qa {

class AppEventProvider;
class GameBalanceConfigs;
class GameFlags;
class GameParamFactory;
class GameSystem;
class LevelSystem;
class TaskHints;
class TutorialSystem;
class UIFactory;

/// Runs a location's chain of tasks, one at a time in the order of the balance. The last one repeats for ever.
class TaskSystem : public Object, public ITaskSystem {
public:
    using TaskList = std::vector<Owned<GameTask>>;

    void Init();
    void OnDestroyLevel();

    /// The current task, if there is one.
    const TaskList& Tasks() const { return _tasks; }
    GameTask* GetCurrentTask() const override { return _tasks.empty() ? nullptr : _tasks.front().get(); }
    /// How many tasks have been started in this location, the current one included.
    int LastTaskId() const { return _lastTaskId; }
    /// Whether there is a task, and its goal is reached.
    bool AllTasksFinished() const;

    /// Starts the next task, unless one is running.
    void RunTasks(bool sendAnalyticEvent);
    /// Drops the current task and starts the next.
    void ClearTasks(bool sendAnalyticEvent);
    void OnTaskButtonPressed(GameTask& task) override;
    /// `lastTaskId` is the position before the saved task.
    void LoadFromSave(int lastTaskId, std::span<const TaskData> taskDatas);

    /// Counts a game event of the tasks channel.
    void OnTaskAction(GameEvents eventType, const Arguments& parameters);

    /// The quests of the day, once `DailyQuestOpened` is set.
    const TaskList& DailyQuests() const { return _dailyQuests; }
    /// Builds them, unless they are there or not yet opened.
    void RunDailyQuests();
    /// A new day: the quests start over, and the points too once their box was taken.
    void RestartDailyQuests();
    void OnDailyQuestAction(GameEvents eventType, const Arguments& parameters);
    void LoadDailyQuests(std::span<const TaskData> records);

    /// The hidden conditions that start a tutorial: the tutorial's id is the row's.
    const TaskList& TutorialConditions() const { return _tutorialConditions; }
    void RunTutorialTasks();
    void OnTutorialTaskAction(GameEvents eventType, const Arguments& parameters);
    void ClearTutorialConditions();
    void LoadTutorialConditions(std::span<const TaskData> records);

    /// The hidden conditions that start a time offer, or show it again.
    const TaskList& TimerOfferConditions() const { return _timerOfferConditions; }
    /// Builds them, unless they are there.
    void RunTimeOffersTasks();
    void OnTimeOfferTaskAction(GameEvents eventType, const Arguments& parameters);
    /// Before a move to another location, whose load builds them again.
    void ClearTimeOffersConditions();
    void LoadTimerOfferQuests(std::span<const TaskData> records);
    /// Completes, or advances, a task whose goal the world meets already.
    static void CheckIfComplete(GameTask& task);
    void RunTaskAction(TaskAction action, RoomType roomId);

    void FollowTask(GameTask& task) override;
    /// The task whose hint the player asked for: the window of its room carries the hint on, and clears it.
    GameTask* FollowingTask() const { return _followingTask; }
    void ClearFollowingTask() { _followingTask = nullptr; }

    /// The chain or a count has changed.
    Event<> TaskUpdateEvent;
    /// A task of the chain has reached its goal.
    Event<GameTask&> TaskCompleted;

private:
    /// Each task takes the first record with its id.
    static void RestoreTasks(const TaskList& tasks, std::span<const TaskData> records);

    void OnInitAfterLoading();
    const TaskConfig* FindNextRow() const;
    void StartTask(const TaskConfig& row, bool sendAnalyticEvent);
    void Subscribe(GameTask& task);
    void OnStartedTask(GameTask& task);
    void OnCompleteTask(GameTask& task);
    void OnFinishedTask(GameTask& task);
    void OnTaskActionWaiting();
    /// Builds the conditions of a list from its rows, unless it has them.
    void BuildConditions(TaskList& conditions, const std::vector<TaskConfig>& rows);
    /// Hands an event to the conditions of a list that have not fired yet.
    /// Counts the event toward each of the conditions that waits for it and that `counts` lets count, when given.
    void ProcessConditions(const TaskList& conditions, GameEvents eventType, const Arguments& parameters,
                           bool (TaskSystem::*counts)(const GameTask&) const = nullptr);
    /// A time offer's condition counts only in the kind of location where the offer is sold: met elsewhere, the offer
    /// would spend its time where its window cannot open, and the file of that kind of location alone would know it.
    bool IsOfferSoldHere(const GameTask& condition) const;
    void ScheduleIdleHint();
    /// The hidden conditions send none.
    void SendAnalytics(GameEvents gameEvent, const GameTask& task);

    Inject<AppEventProvider> _events;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameSystem> _game;
    Inject<GameParamFactory> _params;
    Inject<LevelSystem> _levels;
    Inject<TaskHints> _hints;
    Inject<TutorialSystem> _tutorial;
    Inject<UIFactory> _uiFactory;

    TaskList _tasks;
    TaskList _dailyQuests;
    TaskList _tutorialConditions;
    TaskList _timerOfferConditions;
    int _lastTaskId = 0;
    Handle<GameTask> _followingTask;
    /// What analytics are told while there is no level.
    int _lastLevelId = 1;
    std::string _lastLevelName;
};

} // namespace qa
