/*
 * Runs four lists of tasks built from balance rows: the location's chain with its single current
 * task, the daily quests, and the hidden conditions for tutorials and for time offers. A game
 * event enters through a list's action method, which passes it to the tasks that wait for its
 * type. Completions from all four lists come back to OnCompleteTask, which acts on the task's
 * class and then raises FinishDefaultTask for the chain and both condition lists. _lastTaskId
 * holds the position in the chain. Saved progress is laid over lists that are already built, so
 * building has to come before restoring.
 */
#include "game/meta/tasks/TaskSystem.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/object/Log.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/meta/daily/DailyQuestsOpening.h"
#include "game/meta/tasks/MetGoals.h"
#include "game/meta/tasks/TaskHints.h"
#include "game/meta/tasks/TaskReward.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/LevelView.h"

namespace qa {

namespace {

/// A player who does none of these things for that long is idle.
constexpr std::array BuildingEvents{GameEvents::BuyRoomItem, GameEvents::UpgradeRoomItem, GameEvents::ReachItemLevel,
                                    GameEvents::UpgradeRoom, GameEvents::BuyRoom,         GameEvents::BuyGravePlaces};
constexpr float IdleSeconds = 30;
/// After a condition list is built, the first idle period is this long.
constexpr float FirstIdleSeconds = 60;

// Ties a row's action to the tutorial it launches and the step that tutorial begins at. Actions
// that launch no tutorial are handled by the branches of RunTaskAction.
struct TutorialLaunch {
    TaskAction Action;
    int TutorialId;
    int StepId;
};

constexpr auto TutorialLaunches = std::to_array<TutorialLaunch>({
    {TaskAction::RunCardTutorial, TutorialIds::Cards, 1},
    {TaskAction::RunCemeteryTutorial, TutorialIds::Burial, 0},
    {TaskAction::RunFinishTutorial, TutorialIds::Finish, 0},
    {TaskAction::RunGardenerTutorial, TutorialIds::Gardener, 1},
});

} // namespace

// Builds no list yet: OnInitAfterLoading does that once loading has ended.
void TaskSystem::Init() {
    RegisterDailyEvents();
    _lastTaskId = 0;
    Resolve<InitAfterLoadingComponent>().OnEnd += {this, &TaskSystem::OnInitAfterLoading};
}

// Each of these calls fills its list only when it is empty, so lists that were already built from
// a save keep their progress.
void TaskSystem::OnInitAfterLoading() {
    RunTasks(false);
    RunDailyQuests();
    RunTutorialTasks();
    RunTimeOffersTasks();
}

// Only the chain is dropped and counted from zero again. The quests and the hidden conditions stay
// as they are.
void TaskSystem::OnDestroyLevel() {
    _tasks.clear();
    _lastTaskId = 0;
}

// Looks at the one current task, not at the rest of the chain, and is false while the list is
// empty.
bool TaskSystem::AllTasksFinished() const {
    const GameTask* task = GetCurrentTask();
    return task != nullptr && (task->IsCompleted() || task->IsFinished());
}

// Picks the region's first row with an ID above _lastTaskId, or the region's last row when there
// is none, which is how the last task repeats. With rows 1, 2 and 3, a _lastTaskId of 1 gives row
// 2, and 3 or more gives row 3. The rows of a region have to stand in ascending order of ID for
// this to work. The result is null when the region has no rows.
const TaskConfig* TaskSystem::FindNextRow() const {
    const int region = _game->MapId();
    const TaskConfig* next = nullptr;
    for (const TaskConfig& row : _balance->DefaultBalance().Tasks) {
        if (row.Region == region) {
            next = &row;
            if (row.ID > _lastTaskId) {
                break;
            }
        }
    }
    return next;
}

void TaskSystem::RunTasks(bool sendAnalyticEvent) {
    if (!_tasks.empty()) {
        return;
    }
    if (const TaskConfig* row = FindNextRow()) {
        StartTask(*row, sendAnalyticEvent);
    }
    // Raised even if the region has no row and the list is still empty, so listeners have to cope
    // with having no current task.
    TaskUpdateEvent();
    _uiFactory->UpdateBadges(BadgeNotificationType::Task);
}

void TaskSystem::StartTask(const TaskConfig& row, bool sendAnalyticEvent) {
    Owned<GameTask> built = MakeOwned<GameTask>(&row);
    GameTask& task = *built;
    // The list is still empty here, so whatever the start action sets off finds no current task.
    RunTaskAction(row.ActionStart, task.GetRoomId());
    // Counts starts and does not copy row.ID. While the last task repeats, the count climbs past
    // that row's ID, and FindNextRow keeps falling back to the same row.
    ++_lastTaskId;
    _tasks.push_back(std::move(built));
    // The order decides whether a goal the world already meets is announced. With analytics, the
    // handlers are attached first, so a completion inside CheckIfComplete reaches OnCompleteTask
    // with its actions and reports. Without analytics, as on loading, the check comes first and
    // such a completion reaches none of these handlers.
    if (sendAnalyticEvent) {
        Subscribe(task);
        SendAnalytics(GameEvents::TaskAvailable, task);
        CheckIfComplete(task);
    } else {
        CheckIfComplete(task);
        Subscribe(task);
    }
}

void TaskSystem::Subscribe(GameTask& task) {
    // Once each, also for a quest that kept a handler from the day before.
    task.OnStarted -= {this, &TaskSystem::OnStartedTask};
    task.OnCompleted -= {this, &TaskSystem::OnCompleteTask};
    task.OnFinished -= {this, &TaskSystem::OnFinishedTask};
    task.OnStarted += {this, &TaskSystem::OnStartedTask};
    task.OnCompleted += {this, &TaskSystem::OnCompleteTask};
    task.OnFinished += {this, &TaskSystem::OnFinishedTask};
}

void TaskSystem::ClearTasks(bool sendAnalyticEvent) {
    // RunTasks does nothing while a task is in the list, so the clearing has to come first. The
    // list owns its tasks, so a reference to the old one must not be used after this.
    _tasks.clear();
    RunTasks(sendAnalyticEvent);
}

// Does not move the chain on: a finished task stays the current one until ClearTasks replaces it.
bool TaskSystem::CollectReward(GameTask& task, GetCurrencyPlace place) {
    return CollectTaskReward(task, place);
}

bool TaskSystem::CollectRewardAndStartNext(GameTask& task) {
    if (!task.IsCompleted()) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    // Taken before ClearTasks, because the task is gone by the time its row is paid. The next task
    // is then already the current one, so events raised by the payment find that one.
    const TaskConfig& row = task.Config();
    task.Finish();
    ClearTasks(true);
    ClaimTaskReward(row);
    return true;
}

// Pays nothing and ignores its argument, since the chain has only one current task to drop.
void TaskSystem::OnTaskButtonPressed(GameTask& /*task*/) {
    ClearTasks(true);
}

void TaskSystem::LoadFromSave(int lastTaskId, std::span<const TaskData> taskDatas) {
    // With a lastTaskId of 4, FindNextRow takes the region's first row above 4 and StartTask
    // raises the count to 5. The saved task is thus rebuilt from its row before its record is
    // applied.
    _lastTaskId = lastTaskId;
    ClearTasks(false);
    RunDailyQuests();
    RunTutorialTasks();
    RunTimeOffersTasks();
    RestoreTasks(_tasks, taskDatas);
    // A task that was saved after it had finished has nothing left to do, so the chain moves on at
    // once, this time with analytics.
    if (std::ranges::any_of(_tasks, &GameTask::IsFinished)) {
        ClearTasks(true);
    }
    TaskUpdateEvent();
    Log::Info("Task LoadFromSave  Count {}  _lastTaskId {}", _tasks.size(), _lastTaskId);
}

void TaskSystem::RestoreTasks(const TaskList& tasks, std::span<const TaskData> records) {
    // An offer's start and its showing again share the offer's ID: the records are written in the list's order, so the
    // second entry of an ID takes the second record of it.
    std::map<int, int> taken;
    for (const Owned<GameTask>& task : tasks) {
        int skip = taken[task->ID()]++;
        for (const TaskData& record : records) {
            // The checks stop at the first that fails, so skip goes down only on records with the
            // task's own ID. With records 7, 9, 7, the first task 7 starts at 0 and takes the
            // first record; the second starts at 1, passes that one and takes the last. A record
            // with ID 0 is never used, and a task without a record keeps its fresh state.
            if (record.Id == task->ID() && record.Id != 0 && skip-- == 0) {
                task->LoadFromData(record);
                break;
            }
        }
    }
}

void TaskSystem::OnTaskAction(GameEvents eventType, const Arguments& parameters) {
    if (std::ranges::count(BuildingEvents, eventType) > 0) {
        // The pending countdown is dropped before a new one starts, so idleness is measured from
        // the latest building event.
        InvokeSystem::CancelInvoke({this, &TaskSystem::OnTaskActionWaiting});
        InvokeSystem::StartInvoke({this, &TaskSystem::OnTaskActionWaiting}, IdleSeconds);
    }
    // Only the current task sees the event, and only if it waits for this type. The update below
    // is raised either way.
    if (GameTask* task = GetCurrentTask(); task != nullptr && task->Type() == eventType) {
        task->Process(parameters);
    }
    TaskUpdateEvent();
    Log::Info("Task OnTaskAction  Count {}  _lastTaskId {}", _tasks.size(), _lastTaskId);
}

// Passes idleness on as a NotFollowTask event. The offer conditions hear it even during a
// tutorial, while the tutorial conditions are left out as long as one is running.
void TaskSystem::OnTaskActionWaiting() {
    OnTimeOfferTaskAction(GameEvents::NotFollowTask, {});
    if (!_flags->Has(GameFlag::TutorialRunning)) {
        OnTutorialTaskAction(GameEvents::NotFollowTask, {});
    }
}

// Until the tutorial is finished nothing is scheduled here, and the idle countdown begins only
// with a building event in OnTaskAction.
void TaskSystem::ScheduleIdleHint() {
    if (_flags->Has(GameFlag::TutorialFinished)) {
        // Once, though both lists are built: a spell of idleness counts once.
        InvokeSystem::StartInvoke({this, &TaskSystem::OnTaskActionWaiting}, FirstIdleSeconds, true);
    }
}

void TaskSystem::CheckIfComplete(GameTask& task) {
    // The test is whether there is a value, not whether it is above zero: a progress of 0 is still
    // passed to Increment, and only an empty result leaves the task alone.
    if (const std::optional<float> progress = ProgressAlreadyMade(task)) {
        task.Increment(*progress);
    }
}

// Serves the start, completed and finish actions of a row alike. An action that is neither in the
// table nor in a branch below does nothing.
void TaskSystem::RunTaskAction(TaskAction action, RoomType roomId) {
    if (const TutorialLaunch* launch = FindBy(TutorialLaunches, &TutorialLaunch::Action, action)) {
        _tutorial->StartTutorial(launch->TutorialId, launch->StepId, false);
    } else if (action == TaskAction::RunFocusOnRoom) {
        _hints->PresentRoom(roomId);
    } else if (action == TaskAction::OpenInterstitial) {
        _flags->Set(GameFlag::IsInterstitialActive);
    }
}

void TaskSystem::FollowTask(GameTask& task) {
    _followingTask = &task;
    _hints->Show(task, _lastTaskId);
}

// Takes itself off the event, so that a start is reported once. Subscribe attaches it again when a
// daily quest starts over.
void TaskSystem::OnStartedTask(GameTask& task) {
    task.OnStarted -= {this, &TaskSystem::OnStartedTask};
    SendAnalytics(GameEvents::TaskStart, task);
}

// Handles completions from all four lists and branches on the class of the row. It can be entered
// again before it returns, because the events raised at its end may complete further tasks.
void TaskSystem::OnCompleteTask(GameTask& task) {
    const TaskClass taskClass = task.Config().Class;
    // The idle tutorial waits for the running one to end, and counts again from nothing.
    const bool postponed = taskClass == TaskClass::TutorialLaunch && task.ID() == TutorialIds::Idle &&
                           _flags->Has(GameFlag::TutorialRunning);
    // A condition that shows an offer again does so at each completion.
    if (taskClass != TaskClass::TimerOfferReShow && !postponed) {
        task.OnCompleted -= {this, &TaskSystem::OnCompleteTask};
    }
    if (taskClass == TaskClass::Task) {
        // The row's action runs before listeners hear of the completion, so they already find the
        // tutorial, focus or flag that it asked for under way.
        RunTaskAction(task.Config().ActionCompleted, task.GetRoomId());
        TaskUpdateEvent();
        TaskCompleted(task);
        _uiFactory->UpdateBadges(BadgeNotificationType::Task);
    }
    if (taskClass == TaskClass::DailyQuest) {
        _uiFactory->UpdateBadges(BadgeNotificationType::DailyQuests);
    } else if (taskClass == TaskClass::TutorialLaunch) {
        if (postponed) {
            // The handler was left attached above, so the condition can come back here when it
            // completes again.
            task.Reset();
        } else {
            _tutorial->StartTutorial(task.ID(), 0, false);
        }
    } else if (taskClass == TaskClass::TimerOffer) {
        Resolve<TimeOffersFactory>().StartTimeOffer(task.ID());
    } else if (taskClass == TaskClass::TimerOfferReShow) {
        Resolve<TimeOffersFactory>().ReshowTimeOffer(task.ID());
    }
    SendAnalytics(GameEvents::TaskCompleted, task);
    // Copied so that the calls below need not read the task again, which a handler of the first of
    // them may have dropped.
    const int id = task.ID();
    // Completions of daily quests and hidden conditions are announced here too, not only those of
    // the chain. The daily quests themselves are not told.
    OnTaskAction(GameEvents::FinishDefaultTask, {id});
    OnTutorialTaskAction(GameEvents::FinishDefaultTask, {id});
    OnTimeOfferTaskAction(GameEvents::FinishDefaultTask, {id});
}

void TaskSystem::RunDailyQuests() {
    if (!_dailyQuests.empty() || !_flags->Has(GameFlag::DailyQuestOpened)) {
        return;
    }
    for (const TaskConfig& row : _balance->DefaultBalance().DailyQuests) {
        Owned<GameTask> built = MakeOwned<GameTask>(&row);
        GameTask& quest = *built;
        // Attached before CheckIfComplete, so a quest whose goal is already met goes through
        // OnCompleteTask, with its badge and its report. The reference stays good while the list
        // grows, because the list holds pointers.
        Subscribe(quest);
        _dailyQuests.push_back(std::move(built));
        CheckIfComplete(quest);
    }
    _uiFactory->UpdateBadges(BadgeNotificationType::DailyQuests);
}

void TaskSystem::RestartDailyQuests() {
    // Points whose box was not taken carry over to the new day: with a received count of 0, all
    // three values are left alone.
    if (_params->GetParamValue<GameSystem>(GameParamType::DailyQuestsRewardReceived) >= 1) {
        for (const GameParamType type :
             {GameParamType::DailyQuestsRewardCounter, GameParamType::DailyQuestsRewardReceived,
              GameParamType::DailyQuestsStarsReceived}) {
            _params->GetParam<GameSystem>(type)->SetValue(0);
        }
    }
    for (const Owned<GameTask>& quest : _dailyQuests) {
        quest->Reset();
        // Each handler took itself off when it fired, so a quest that got anywhere the day before
        // needs them attached again.
        Subscribe(*quest);
        SendAnalytics(GameEvents::TaskAvailable, *quest);
    }
    _uiFactory->UpdateBadges(BadgeNotificationType::DailyQuests);
    TaskUpdateEvent();
}

void TaskSystem::OnDailyQuestAction(GameEvents eventType, const Arguments& parameters) {
    // A quest that completes raises events whose handlers may look at the list.
    std::vector<GameTask*> matching;
    for (const Owned<GameTask>& quest : _dailyQuests) {
        // Quests that are already completed are not filtered out here, unlike the conditions in
        // ProcessConditions, so they get the event as well.
        if (quest->Type() == eventType) {
            matching.push_back(quest.get());
        }
    }
    for (GameTask* quest : matching) {
        quest->Process(parameters);
    }
    TaskUpdateEvent();
    Log::Info("Task OnDailyQuestAction  Count {}  _lastTaskId {}", _tasks.size(), _lastTaskId);
}

void TaskSystem::LoadDailyQuests(std::span<const TaskData> records) {
    // Builds nothing until DailyQuestOpened is set, in which case the records find no quests to be
    // applied to.
    RunDailyQuests();
    RestoreTasks(_dailyQuests, records);
    _uiFactory->UpdateBadges(BadgeNotificationType::DailyQuests);
}

void TaskSystem::RunTutorialTasks() {
    BuildConditions(_tutorialConditions, _balance->DefaultBalance().TutorialConditions);
}

void TaskSystem::BuildConditions(TaskList& conditions, const std::vector<TaskConfig>& rows) {
    if (!conditions.empty()) {
        return;
    }
    for (const TaskConfig& row : rows) {
        Owned<GameTask> condition = MakeOwned<GameTask>(&row);
        // Conditions get only this handler: their start and finish are not followed. They are not
        // checked against the state of the world either, so they count from the events that arrive
        // once they are built.
        condition->OnCompleted += {this, &TaskSystem::OnCompleteTask};
        conditions.push_back(std::move(condition));
    }
    ScheduleIdleHint();
}

void TaskSystem::OnTutorialTaskAction(GameEvents eventType, const Arguments& parameters) {
    ProcessConditions(_tutorialConditions, eventType, parameters);
}

void TaskSystem::ClearTutorialConditions() {
    for (const Owned<GameTask>& condition : _tutorialConditions) {
        condition->Reset();
    }
    // An empty list is what allows BuildConditions to fill it again. The same holds for the offers
    // in ClearTimeOffersConditions.
    _tutorialConditions.clear();
}

void TaskSystem::LoadTutorialConditions(std::span<const TaskData> records) {
    // Built first, so that a condition that was reached in an earlier run does not fire again.
    RunTutorialTasks();
    RestoreTasks(_tutorialConditions, records);
}

void TaskSystem::RunTimeOffersTasks() {
    BuildConditions(_timerOfferConditions, _balance->DefaultBalance().TimeOfferSpawn);
}

void TaskSystem::OnTimeOfferTaskAction(GameEvents eventType, const Arguments& parameters) {
    ProcessConditions(_timerOfferConditions, eventType, parameters, &TaskSystem::IsOfferSoldHere);
}

// An ID without an offer row counts everywhere. Otherwise the two sides have to agree: an event
// offer counts only in a LongTimeEvent location, and any other offer only outside one.
bool TaskSystem::IsOfferSoldHere(const GameTask& condition) const {
    const std::vector<TimeOfferConfig>& offers = _balance->DefaultBalance().TimeOfferConfig;
    const auto offer = std::ranges::find(offers, condition.ID(), &TimeOfferConfig::TimeOfferId);
    const bool inEvent = Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent;
    return offer == offers.end() || offer->IsEvent == inEvent;
}

void TaskSystem::ProcessConditions(const TaskList& conditions, GameEvents eventType, const Arguments& parameters,
                                   bool (TaskSystem::*counts)(const GameTask&) const) {
    // A completion may start a tutorial or an offer that asks for the list; it is not changed meanwhile.
    std::vector<GameTask*> matching;
    for (const Owned<GameTask>& condition : conditions) {
        // A condition takes part if it waits for this type, has neither completed nor finished,
        // and passes counts when that is given. The whole list is tested before the first one is
        // processed, so a completion below does not change which conditions get this event.
        if (condition->Type() == eventType && !condition->IsCompleted() && !condition->IsFinished() &&
            (counts == nullptr || (this->*counts)(*condition))) {
            matching.push_back(condition.get());
        }
    }
    for (GameTask* condition : matching) {
        condition->Process(parameters);
    }
    TaskUpdateEvent();
}

void TaskSystem::ClearTimeOffersConditions() {
    for (const Owned<GameTask>& condition : _timerOfferConditions) {
        condition->Reset();
    }
    _timerOfferConditions.clear();
}

void TaskSystem::LoadTimerOfferQuests(std::span<const TaskData> records) {
    // Built first, so that a condition that was reached in an earlier run does not fire again.
    RunTimeOffersTasks();
    RestoreTasks(_timerOfferConditions, records);
}

// Only chain tasks and daily quests arrive here, because the hidden conditions never attach this
// handler. ActionFinish is the last of the row's three actions, after ActionStart in StartTask and
// ActionCompleted in OnCompleteTask.
void TaskSystem::OnFinishedTask(GameTask& task) {
    task.OnFinished -= {this, &TaskSystem::OnFinishedTask};
    if (task.Config().Class == TaskClass::Task) {
        RunTaskAction(task.Config().ActionFinish, task.GetRoomId());
        SendAnalytics(GameEvents::TaskFinished, task);
        Log::Info("Task OnFinishedTask Count {}  _lastTaskId {}", _tasks.size(), _lastTaskId);
        _uiFactory->UpdateBadges(BadgeNotificationType::Task);
    } else if (task.Config().Class == TaskClass::DailyQuest) {
        _uiFactory->UpdateBadges(BadgeNotificationType::DailyQuests);
        SendAnalytics(GameEvents::TaskFinished, task);
    }
    TaskUpdateEvent();
}

void TaskSystem::SendAnalytics(GameEvents gameEvent, const GameTask& task) {
    const TaskClass taskClass = task.Config().Class;
    if (taskClass != TaskClass::Task && taskClass != TaskClass::DailyQuest) {
        return;
    }
    // Remembers the level whenever there is one, so a report sent between two levels carries the
    // last level seen, or id 1 if there has been none.
    if (const LevelView* level = _levels->CurrentLevel()) {
        _lastLevelId = level->Id();
        _lastLevelName = level->LevelName();
    }
    const char* list = taskClass == TaskClass::Task ? "main" : "daily";
    _events->TriggerEvent(AppEventType::Analytics, gameEvent,
                          {task.ID(), EnumName(task.Type()), list, _lastLevelId, _lastLevelName});
}

} // namespace qa
