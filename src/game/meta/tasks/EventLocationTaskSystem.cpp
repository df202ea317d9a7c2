/*
 * Builds the event location's tasks from the balance table or from saved records, feeds them game
 * events and passes their changes on through OnTaskUpdateEvent. UpdateTask decides: outside the
 * state CanMoveToBack the tasks are folded back into _data, and inside it they are spawned once
 * the level's save has been applied. _tasks holds the running objects and _data the records; where
 * both know an id, the live task's count is the one saved. OnTaskButtonPressed removes a task but
 * leaves a finished record, which keeps SpawnTasks from building it again.
 */
#include "game/meta/tasks/EventLocationTaskSystem.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/ITutorials.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/meta/tasks/TaskReward.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr float FocusSeconds = 1;
constexpr float ArrowSeconds = 10;

} // namespace

void EventLocationTaskSystem::Init() {
    _eventLocation->OnChangeState += {this, &EventLocationTaskSystem::UpdateTask};
    _eventLocation->OnDataCleared += {this, &EventLocationTaskSystem::RemoveAllTask};
    Resolve<SaveLevelLoaderComponent>().OnSaveLevelLoaded += {this, &EventLocationTaskSystem::OnLevelReady};
    _levels->OnDestroyLevel += {this, &EventLocationTaskSystem::OnLevelGone};
}

void EventLocationTaskSystem::OnLevelReady() {
    // The flag has to be set first, because UpdateTask spawns nothing while IsLevelReady is false.
    _levelReady = true;
    UpdateTask();
}

void EventLocationTaskSystem::OnLevelGone() {
    _levelReady = false;
}

bool EventLocationTaskSystem::IsLevelReady() const {
    // Until its save has been applied a level's rooms are bare, and would seem to meet no goal, or the wrong ones.
    return _levelReady && _levels->CurrentLevel() != nullptr;
}

void EventLocationTaskSystem::LoadFromSave(std::span<const TaskData> data) {
    // The records are copied, so the caller's span need not outlive the call. If they arrive
    // before the level is ready they stay here, and OnLevelReady spawns from them.
    _data.assign(data.begin(), data.end());
    UpdateTask();
}

void EventLocationTaskSystem::UpdateTask() {
    if (_eventLocation->State() != EventLocationState::CanMoveToBack) {
        RemoveTasks();
    } else if (IsLevelReady()) {
        SpawnTasks();
    }
    // Else the town's records wait, as they were saved, until its level is ready.
    OnTaskUpdateEvent();
}

void EventLocationTaskSystem::SpawnTasks() {
    for (Owned<GameTask>& task : _tasks) {
        Unsubscribe(*task);
    }
    _tasks.clear();
    // Once there are records, they alone decide what is spawned and the table is not read. With
    // task 1 recorded as finished and task 2 at a count of 3, only task 2 is built, and it takes
    // up its 3.
    if (!_data.empty()) {
        // The loop runs over a copy because SpawnTask can complete a task and so raise events. A
        // handler that changes _data then leaves both the loop and the record pointer valid.
        for (const TaskData& record : std::vector<TaskData>(_data)) {
            if (!record.Finished) {
                SpawnTask(record.Id, &record);
            }
        }
        return;
    }
    for (const TaskConfig& row : _balance->DefaultBalance().EventLocationTasks) {
        SpawnTask(row.ID, nullptr);
    }
}

GameTask* EventLocationTaskSystem::SpawnTask(int id, const TaskData* record) {
    const std::vector<TaskConfig>& rows = _balance->DefaultBalance().EventLocationTasks;
    // An id has to match exactly one row: one that is absent from the table or stands in it twice
    // is logged and not spawned.
    if (std::ranges::count(rows, id, &TaskConfig::ID) != 1) {
        Log::Warning("не найден конфиг ля ивентовой таски ID == {}", id);
        return nullptr;
    }
    if (IsLive(id)) {
        return nullptr;
    }
    Owned<GameTask>& task = _tasks.emplace_back(MakeOwned<GameTask>(&*std::ranges::find(rows, id, &TaskConfig::ID)));
    if (record != nullptr) {
        // The record is applied before CheckIfComplete. A task saved at its goal is then Completed
        // already, so the check returns early and the row's completion action does not run a
        // second time.
        task->LoadFromData(*record);
    }
    if (!task->IsFinished()) {
        Subscribe(*task);
    }
    // This refers to the task itself and not to its slot in _tasks, since the events raised by
    // CheckIfComplete may change the vector and move its slots.
    GameTask& spawned = *task;
    CheckIfComplete(spawned);
    return &spawned;
}

void EventLocationTaskSystem::RemoveTasks() {
    // Only the records of live tasks give way to their snapshot: the finished ones stay, so that they are not offered,
    // and paid, again, and so do those not spawned yet, whose counts would otherwise start again from nothing.
    std::erase_if(_data, [this](const TaskData& record) { return IsLive(record.Id); });
    // IsLive reads _tasks, so the old records have to be erased before the list is cleared. With a
    // finished record 1, a record 2 at 3 and a live task 2 at 5, _data ends up as record 1 as it
    // was and record 2 at 5.
    for (Owned<GameTask>& task : _tasks) {
        Unsubscribe(*task);
        _data.push_back(task->GetData());
    }
    _tasks.clear();
}

std::vector<TaskData> EventLocationTaskSystem::GetData() const {
    std::vector<TaskData> data;
    if (_save->GetCurrentLocation().Type != LevelType::LongTimeEvent) {
        return data;
    }
    for (const Owned<GameTask>& task : _tasks) {
        data.push_back(task->GetData());
    }
    // Records not spawned yet, while the level gets ready, are saved as they were read.
    for (const TaskData& record : _data) {
        // A record whose task is live has been written above with its present count. Skipping it
        // here keeps each such id from being saved twice, the second time with an older count.
        if (!IsLive(record.Id)) {
            data.push_back(record);
        }
    }
    return data;
}

bool EventLocationTaskSystem::IsLive(int id) const {
    return std::ranges::any_of(_tasks, [id](const Owned<GameTask>& task) { return task->ID() == id; });
}

GameTask* EventLocationTaskSystem::GetDeltaTask(int delta) const {
    int position = 0;
    for (const Owned<GameTask>& task : _tasks) {
        // The position advances for unfinished tasks only, as the left side of the test cuts the
        // rest off. In a list of finished A, then B and C, a delta of 1 passes over A, counts B as
        // 0 and returns C.
        if (!task->IsFinished() && position++ == delta) {
            return task.get();
        }
    }
    return nullptr;
}

void EventLocationTaskSystem::Subscribe(GameTask& task) {
    task.OnStarted += {this, &EventLocationTaskSystem::OnStartedTask};
    task.OnCompleted += {this, &EventLocationTaskSystem::OnCompleteTask};
    task.OnFinished += {this, &EventLocationTaskSystem::OnFinishedTask};
    task.OnIncrement += {this, &EventLocationTaskSystem::OnIncrementTask};
}

void EventLocationTaskSystem::Unsubscribe(GameTask& task) {
    task.OnStarted -= {this, &EventLocationTaskSystem::OnStartedTask};
    task.OnCompleted -= {this, &EventLocationTaskSystem::OnCompleteTask};
    task.OnFinished -= {this, &EventLocationTaskSystem::OnFinishedTask};
    task.OnIncrement -= {this, &EventLocationTaskSystem::OnIncrementTask};
}

void EventLocationTaskSystem::OnTaskAction(GameEvents type, const Arguments& parameters) {
    // Processing a task raises events whose handlers may remove tasks from _tasks. The matches are
    // therefore gathered first as handles, and each one is tested again before it is used.
    std::vector<Handle<GameTask>> matching;
    for (const Owned<GameTask>& task : _tasks) {
        if (task->Type() == type) {
            matching.emplace_back(task.get());
        }
    }
    for (Handle<GameTask>& task : matching) {
        if (!task) {
            continue;
        }
        task->Process(parameters);
        // Process may have led to the task's removal, hence the second test of the handle. An
        // event that the row's filters rejected still gets here, so a goal that the level already
        // meets is noticed then too.
        if (task && !task->IsCompleted()) {
            CheckIfComplete(*task);
        }
    }
}

// Counts what the level already shows, for goals whose event came before the task was spawned or
// can come no more: a room that is already owned, for example, need not be bought again.
void EventLocationTaskSystem::CheckIfComplete(GameTask& task) {
    if (task.State() != TaskState::None && task.State() != TaskState::InProgress) {
        return;
    }
    const RoomItemView* item = task.FindItem();
    const RoomView* room = _rooms->GetRoom(task.GetRoomId());
    // The distance to the goal, for goals that are levels. An item that stands at its cap of 20
    // while 25 is asked for has 5 missing; adding them completes a task that no further upgrade
    // could.
    const float missing = task.NeedCount() - task.CurrentCount();
    // Staff count as full when the seats do not exceed the characters present: with 4 seats, 3
    // characters leave room for another hire and 4 do not.
    const auto staffFull = [&](CharacterType type) {
        return _rooms->GetParamCurrentValue(RoomType::Cemetery, GameParamType::Seats) <=
               static_cast<float>(Resolve<CharactersFactory>().GetCharactersCount(RoomType::Cemetery, type));
    };
    switch (task.Type()) {
        case GameEvents::Launch:
            task.Increment(1);
            break;
        case GameEvents::BuyRoomItem:
            if (item != nullptr && item->Level() >= 1) {
                task.Increment(1);
            }
            break;
        case GameEvents::UpgradeRoomItem:
            // At its cap the item can take no further upgrade, so the task is granted instead of
            // waiting for an event that cannot come.
            if (item != nullptr && item->Level() >= item->GetItemCap()) {
                task.Increment(1);
            }
            break;
        case GameEvents::ReachItemLevel:
            if (item != nullptr && item->Level() >= item->GetItemCap()) {
                task.Increment(missing);
            }
            break;
        case GameEvents::UpgradeRoom:
            if (room != nullptr && room->Level() >= RoomConfig::MaxLevel) {
                task.Increment(1);
            }
            break;
        case GameEvents::BuyRoom:
            if (room != nullptr && room->Level() >= 1) {
                task.Increment(1);
            }
            break;
        case GameEvents::BuyGravePlaces:
            if (_rooms->GetLockedRoomItem(RoomType::Cemetery) == nullptr) {
                // With no locked plot left to buy, the whole goal is offered and Increment cuts it
                // to what is missing: at 2 of 3, adding 3 raises the count by 1.
                task.Increment(task.NeedCount());
            }
            break;
        case GameEvents::BuyMortician:
            if (staffFull(CharacterType::Default)) {
                task.Increment(task.NeedCount());
            }
            break;
        case GameEvents::BuyGardener:
            if (staffFull(CharacterType::Gardener)) {
                task.Increment(task.NeedCount());
            }
            break;
        case GameEvents::TrainMortician:
        case GameEvents::TrainGardener: {
            const int id =
                task.Type() == GameEvents::TrainMortician ? CemeteryItems::Diggers : CemeteryItems::Gardeners;
            const RoomItemView* staff = _rooms->GetRoomItem(RoomType::Cemetery, id);
            if (staff == nullptr) {
                break;
            }
            if (staff->Level() >= staff->GetItemCap()) {
                task.Increment(missing);
            }
            // The count of a training task starts at the level of the staff item, so it may
            // already be at or past the goal. For a goal of 5 and a level of 7 the difference is
            // -2, and Increment then sets the count to 5 and completes the task.
            if (task.NeedCount() - task.CurrentCount() <= 0) {
                task.Increment(task.NeedCount() - task.CurrentCount());
            }
            break;
        }
        default:
            break;
    }
}

void EventLocationTaskSystem::OnStartedTask(GameTask& /*task*/) {
    OnTaskUpdateEvent();
}

void EventLocationTaskSystem::OnFinishedTask(GameTask& /*task*/) {
    OnTaskUpdateEvent();
}

void EventLocationTaskSystem::OnIncrementTask(float /*count*/) {
    Log::Info("OnIncrementTask");
    OnTaskUpdateEvent();
}

void EventLocationTaskSystem::OnCompleteTask(GameTask& task) {
    Log::Info("On Complete Event Tutorial {}", task.ID());
    // Listeners hear of the completion before the row's action runs. The task is read again after
    // they return, so it has to outlive this call.
    OnTaskUpdateEvent();
    RunTaskAction(task.Config().ActionCompleted);
}

void EventLocationTaskSystem::RunTaskAction(TaskAction action) {
    Log::Info("RunTaskAction {}", EnumName(action));
    switch (action) {
        case TaskAction::OpenWelcomeOffer:
            _flags->Set(GameFlag::OpenWelcomeOfferEventLocation);
            break;
        case TaskAction::OpenInterstitial:
            _flags->Set(GameFlag::IsInterstitialActive);
            break;
        case TaskAction::StartTutorialSkill:
            _tutorial->StartTutorial(TutorialIds::Skill, 1, false);
            break;
        default:
            break;
    }
}

void EventLocationTaskSystem::FollowTask(GameTask& task) {
    _windows->CloseAllWindows();
    const Node* focus = _points->GetFocusPoint(task.GetRoomId());
    // A target that is not there is passed over, so the cases below can hand on the result of a
    // lookup without testing it: nodeOf turns a null component into a null node.
    const auto show = [this](const Node* target, bool arrow) {
        if (target == nullptr) {
            return;
        }
        if (arrow) {
            _arrow->Show(target->Position());
        }
        _camera->Focus(target->Position(), FocusSeconds, Ease::InOutSine, false, true);
    };
    const auto nodeOf = [](const Component* component) { return component ? &component->GetNode() : nullptr; };
    switch (task.Type()) {
        case GameEvents::BuyRoomItem:
        case GameEvents::UpgradeRoom:
        case GameEvents::BuyRoom:
            show(focus, true);
            break;
        case GameEvents::UpgradeRoomItem:
        case GameEvents::ReachItemLevel:
            show(nodeOf(task.FindItem()), true);
            break;
        case GameEvents::BuyGravePlaces:
            show(nodeOf(_rooms->GetLockedRoomItem(RoomType::Cemetery)), true);
            break;
        // Burying only moves the camera to the first plot, without the arrow that the staff tasks
        // show at the same place.
        case GameEvents::BuryCorpses:
            show(nodeOf(_rooms->GetRoomItem(RoomType::Cemetery, CemeteryItems::FirstGravePlot)), false);
            break;
        case GameEvents::BuyMortician:
        case GameEvents::TrainMortician:
        case GameEvents::BuyGardener:
        case GameEvents::TrainGardener:
            show(nodeOf(_rooms->GetRoomItem(RoomType::Cemetery, CemeteryItems::FirstGravePlot)), true);
            break;
        default:
            break;
    }
    // The hiding is scheduled for every type of task, including those for which no arrow was
    // shown.
    InvokeSystem::StartInvoke({_arrow.Get(), &TutorialArrow::Hide}, ArrowSeconds);
}

bool EventLocationTaskSystem::CollectReward(GameTask& task, GetCurrencyPlace place) {
    return CollectTaskReward(task, place);
}

void EventLocationTaskSystem::OnTaskButtonPressed(GameTask& task) {
    // The record stays, marked: a finished task is never offered again in this event.
    const auto record = std::ranges::find(_data, task.ID(), &TaskData::Id);
    if (record != _data.end()) {
        // The flag is what counts from here on: SpawnTasks passes over finished records, and
        // GetData goes on saving this one because its task is no longer live.
        record->Finished = true;
    } else {
        _data.push_back({.Id = task.ID(), .CurrentCount = task.CurrentCount(), .Finished = true});
    }
    // Unsubscribing before Finish keeps OnFinishedTask from announcing a change while the task is
    // still in the list. This system's listeners get one update, after the removal.
    Unsubscribe(task);
    task.Finish();
    // The id is copied because erasing destroys the object that the parameter refers to. Neither
    // the predicate nor anything after it may read the task.
    const int id = task.ID();
    std::erase_if(_tasks, [id](const Owned<GameTask>& live) { return live->ID() == id; });
    OnTaskUpdateEvent();
}

// Unlike RemoveTasks, this drops the records as well, finished ones included, so the next spawn
// without newly loaded records starts from the whole table.
void EventLocationTaskSystem::RemoveAllTask() {
    for (Owned<GameTask>& task : _tasks) {
        Unsubscribe(*task);
    }
    _tasks.clear();
    _data.clear();
}

} // namespace qa
