#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/ITaskSystem.h"

namespace qa {

class EventLocationSystem;
class GameBalanceConfigs;
class GameCamera;
class GameFlags;
class LevelSystem;
class MapPointsFactory;
class RoomsFactory;
class SaveSystem;
class TutorialArrow;
class ITutorials;
class WindowsSystem;

/// The tasks of the event location: every one of its list at once, while the player is inside a running event.
class EventLocationTaskSystem : public Object, public ITaskSystem {
public:
    void Init();
    /// The level's records; they replace those in hand.
    void LoadFromSave(std::span<const TaskData> data);
    /// Spawns the tasks while the player is in a running event, and puts them away otherwise.
    void UpdateTask();

    /// The live tasks, in the order of the list.
    const std::vector<Owned<GameTask>>& GetTask() const { return _tasks; }
    /// What the level file keeps: the live tasks, and those that were finished. Empty outside the event location.
    std::vector<TaskData> GetData() const;
    /// The unfinished live task at that place, from 0; null when there are fewer.
    GameTask* GetDeltaTask(int delta) const;
    GameTask* GetCurrentTask() const override { return GetDeltaTask(0); }

    void OnTaskAction(GameEvents type, const Arguments& parameters);
    void FollowTask(GameTask& task) override;
    bool CollectReward(GameTask& task, GetCurrencyPlace place) override;
    void OnTaskButtonPressed(GameTask& task) override;
    /// Forgets every task, as an event ends.
    void RemoveAllTask();

    /// A task changed, or the tasks were rebuilt.
    Event<> OnTaskUpdateEvent;

private:
    void SpawnTasks();
    GameTask* SpawnTask(int id, const TaskData* record);
    void RemoveTasks();
    void Subscribe(GameTask& task);
    void Unsubscribe(GameTask& task);
    void CheckIfComplete(GameTask& task);
    bool IsLevelReady() const;
    /// Whether a task of that id is in the live list.
    bool IsLive(int id) const;
    void OnLevelReady();
    void OnLevelGone();

    void OnStartedTask(GameTask& task);
    void OnCompleteTask(GameTask& task);
    void OnFinishedTask(GameTask& task);
    void OnIncrementTask(float count);
    void RunTaskAction(TaskAction action);

    Inject<EventLocationSystem> _eventLocation;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameCamera> _camera;
    Inject<GameFlags> _flags;
    Inject<LevelSystem> _levels;
    Inject<MapPointsFactory> _points;
    Inject<RoomsFactory> _rooms;
    Inject<SaveSystem> _save;
    Inject<TutorialArrow> _arrow;
    Inject<ITutorials> _tutorial;
    Inject<WindowsSystem> _windows;

    std::vector<Owned<GameTask>> _tasks;
    std::vector<TaskData> _data;
    /// The level stands and its save has been applied.
    bool _levelReady = false;
};

} // namespace qa
