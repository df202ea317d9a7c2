/*
 * Keeps one bar of the HUD in step with one unfinished task of EventLocationTaskSystem.
 * OnTaskUpdateEvent, SetActive and, a frame later, the opening of a main window lead to Redraw,
 * which looks the task up again by its place in the list and lets UpdateUI draw it. A press
 * follows a task still in progress; for a completed one it claims the reward if a window is open,
 * and otherwise opens the task list on it.
 */
#include "game/meta/tasks/EventLocationTaskHudButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/meta/tasks/EventLocationTaskSystem.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(EventLocationTaskHudButton);

void EventLocationTaskHudButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    fields("delta", _delta);
    _bar.Describe(fields);
}

void EventLocationTaskHudButton::Init() {
    MainWindowButton::Init();
    _tasks->OnTaskUpdateEvent += {this, &EventLocationTaskHudButton::Redraw};
    for (MainWindow* window : Windows->GetWindows<MainWindow>()) {
        window->Opened += {this, &EventLocationTaskHudButton::OnMainWindowOpened};
    }
}

void EventLocationTaskHudButton::OnMainWindowOpened() {
    InvokeSystem::NextFrame({this, &EventLocationTaskHudButton::Redraw});
}

void EventLocationTaskHudButton::SetActive(bool value) {
    // The wish is kept apart from the node's own state, so that a later Redraw cannot show a
    // button that was switched off, and a wanted button without a task appears once there is one.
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

bool EventLocationTaskHudButton::UpdateUI() {
    GameTask* task = _task;
    if (task == nullptr) {
        GetNode().SetActive(false);
        return false;
    }
    GetNode().SetLocalRotation(NoRotation);
    _bar.DrawIcons(*task, *_game);
    if (task->IsFinished()) {
        // GetDeltaTask skips finished tasks, so this Redraw finds another one or hides the node,
        // and its own call to UpdateUI does not come back here.
        Redraw();
        return false;
    }
    // Once complete, the COLLECT face covers the progress.
    _bar.DrawProgress(*task);
    const bool completed = task->IsCompleted();
    _bar.ShowCollect(completed);
    Blind(completed);
    return true;
}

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
        ClaimReward(*task);
        BaseWindow::PlaySound(GameSoundType::RewardReceive);
        if (auto* list = Windows->GetWindow<TaskListWindow>(); list != nullptr && list->IsOpened()) {
            list->ShowCurrentTask();
        }
    } else {
        Windows->CloseAllWindows();
        Windows->OpenWindow<TaskListWindow>({task, _tasks.Get()});
    }
}

void EventLocationTaskHudButton::ClaimReward(GameTask& task) {
    _tasks->CollectReward(task, GetCurrencyPlace::EventLocation);
}

} // namespace qa
