/*
 * Keeps one event task on the HUD and turns a tap into the next step for it. Redraw asks the task
 * system for the task at this button's place, hides the node when there is none, and otherwise has
 * UpdateUI paint the text, icons and progress. Task updates, the opening of a main window and
 * SetActive all lead to Redraw, the one place where the held task is renewed.
 */
#include "game/events/location/EventLocationTaskHudButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/location/EventLocationTaskSystem.h"
#include "game/meta/tasks/TaskIcons.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskReward.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(EventLocationTaskHudButton);

namespace {

constexpr std::string_view AccentColor = "#FFFC00";

} // namespace

void EventLocationTaskHudButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields("delta", _delta);
    fields.Required("taskText", _taskText);
    fields.Required("itemIcon", _itemIcon);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("progressText", _progressText);
    fields.Required("progressImage", _progressImage);
    fields.Required("completedContainer", _completedContainer);
    fields.Required("completedIcon", _completedIcon);
    fields.Required("completedText", _completedText);
}

void EventLocationTaskHudButton::Init() {
    MainWindowButton::Init();
    _tasks->OnTaskUpdateEvent += {this, &EventLocationTaskHudButton::Redraw};
    for (MainWindow* window : Windows->GetWindows<MainWindow>()) {
        window->Opened += {this, &EventLocationTaskHudButton::OnMainWindowOpened};
    }
}

void EventLocationTaskHudButton::OnMainWindowOpened() {
    // Put off by a frame, so the redraw runs after the handlers of the opening itself.
    InvokeSystem::NextFrame({this, &EventLocationTaskHudButton::Redraw});
}

// Stores the wish instead of switching the node directly: a button that is wanted still stays
// hidden without a task.
void EventLocationTaskHudButton::SetActive(bool value) {
    _wanted = value;
    Redraw();
}

void EventLocationTaskHudButton::Redraw() {
    _task = _tasks->GetDeltaTask(_delta);
    GetNode().SetActive(_wanted && _task);
    if (_task) {
        UpdateUI();
    }
}

// Returns true only when this very call has painted the held task to the end.
bool EventLocationTaskHudButton::UpdateUI() {
    GameTask* task = _task;
    if (task == nullptr) {
        GetNode().SetActive(false);
        return false;
    }
    GetNode().SetLocalRotation(NoRotation);
    const Reward* reward = task->GetReward();
    _itemIcon->SetSprite(GetTaskSprite(*task));
    // A task without a reward gets an empty sprite, so the icon of the task shown before does not
    // linger.
    _rewardIcon->SetSprite(reward != nullptr ? _game->GetRewardSprite(reward->Type, reward->Id, 1) : Sprite());
    // Redraw fetches the task that takes the finished one's place and paints it through a nested
    // call. Returning here keeps the old task from being painted over it.
    if (task->IsFinished()) {
        Redraw();
        return false;
    }
    _progressImage->SetFillAmount(task->Progress());
    const bool completed = task->IsCompleted();
    _completedContainer->SetActive(completed);
    if (completed) {
        _completedText->SetText(PrettyPrint::ToLocalized("COLLECT"));
        // Copies the icon set above, so the reward's sprite has to be chosen first.
        _completedIcon->SetSprite(_rewardIcon->GetSprite());
    } else {
        _progressText->SetText(task->GetProgressText());
    }
    Blind(completed);
    _taskText->SetText(task->GetTaskText(AccentColor));
    return true;
}

// An uncompleted task is followed. A completed one is paid on the spot if a window is open;
// otherwise the task list opens with that task and nothing is paid here.
void EventLocationTaskHudButton::OnPressedButton() {
    GameTask* task = _task;
    if (task == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    UpdateUI();
    if (!task->IsCompleted()) {
        _tasks->FollowTask(*task);
    } else if (Windows->IsWindowOpened()) {
        task->Finish();
        ClaimReward(task->Config());
        BaseWindow::PlaySound(GameSoundType::RewardReceive);
        // An open task list may still show the task just paid, so it is told to show the current
        // one.
        if (auto* list = Windows->GetWindow<TaskListWindow>(); list != nullptr && list->IsOpened()) {
            list->ShowCurrentTask();
        }
    } else {
        Windows->CloseAllWindows();
        Windows->OpenWindow<TaskListWindow>({task, _tasks.Get()});
    }
}

void EventLocationTaskHudButton::ClaimReward(const TaskConfig& row) {
    ClaimTaskReward(row, GetCurrencyPlace::EventLocation);
}

} // namespace qa
