/*
 * Keeps the HUD's bar in step with the current task and acts on a tap. Task updates and opened
 * main windows lead to UpdateUI, which reads the task afresh and redraws the whole bar. A tap
 * follows an unfinished task, opens the task list for a completed one, or claims at once when the
 * list is already open. The badge above the bar runs apart from this, on one tween and one timed
 * call that each new message restarts.
 */
#include "game/meta/tasks/TaskHudButton.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/NodeTweens.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(TaskHudButton);

namespace {

constexpr float BadgeScaleSeconds = 0.5F;
constexpr float BadgeSeconds = 3;

} // namespace

void TaskHudButton::Describe(Fields& fields) {
    MainWindowButton::Describe(fields);
    _bar.Describe(fields);
    fields.Required("badgeTextContainer", _badgeTextContainer);
    fields.Required("badgeText", _badgeText);
}

void TaskHudButton::Init() {
    MainWindowButton::Init();
    _animation = GetNode().Get<Animation>();
    _tasks->TaskUpdateEvent += {this, &TaskHudButton::Redraw};
    for (MainWindow* window : Windows->GetWindows<MainWindow>()) {
        window->Opened += {this, &TaskHudButton::OnMainWindowOpened};
    }
    HideBadgeText();
}

void TaskHudButton::OnMainWindowOpened() {
    // Put off by a frame, so the bar is drawn after the window's opening has run its course.
    InvokeSystem::NextFrame({this, &TaskHudButton::Redraw});
}

bool TaskHudButton::UpdateUI() {
    GetNode().SetLocalRotation(NoRotation);
    const GameTask* task = _tasks->GetCurrentTask();
    if (task == nullptr) {
        _awaitsTask = true;
        Deactivate();
        return false;
    }
    // Switches the node on only if this method hid it for want of a task; a bar hidden for another
    // reason stays hidden.
    if (std::exchange(_awaitsTask, false)) {
        GetNode().SetActive(true);
    }
    _bar.DrawIcons(*task, *_game);

    const bool isDone = _tasks->AllTasksFinished();
    _bar.ShowCollect(isDone);
    Blind(isDone);
    if (isDone) {
        _bar.SetTitle(PrettyPrint::ToLocalized("CURRENT_TASKS"));
        // Redraws can come while the animation plays, and starting it again each time would throw
        // it back to its beginning.
        if (_animation && !_animation->IsPlaying()) {
            _animation->Play();
        }
    } else {
        _bar.DrawProgress(*task);
        if (_animation) {
            _animation->Stop();
        }
    }
    return true;
}

void TaskHudButton::OnPressedButton() {
    GameTask* task = _tasks->GetCurrentTask();
    if (task == nullptr) {
        Deactivate();
        return;
    }
    if (!task->IsCompleted()) {
        _tasks->FollowTask(*task);
        return;
    }
    auto* list = Windows->GetWindow<TaskListWindow>();
    const Reward* reward = task->GetReward();
    if (!list->IsOpened()) {
        Windows->CloseAllWindows();
        Windows->OpenWindow<TaskListWindow>({task, _tasks.Get()});
    } else if (reward != nullptr && reward->Type == GameParamType::Box) {
        // A box is always claimed from the list, which presents itself anew.
        list->Open({task, _tasks.Get()});
    } else if (reward != nullptr) {
        Claim(*task);
        // The list must not go on offering what has just been paid.
        list->ShowCurrentTask();
    }
}

void TaskHudButton::Claim(GameTask& task) {
    _tasks->CollectRewardAndStartNext(task);
    BaseWindow::PlaySound(GameSoundType::RewardReceive);
}

void TaskHudButton::ShowText(std::string_view message) {
    _badgeText->SetText(message);
    _badgeTextContainer->SetActive(true);
    // A hide still under way has to be dropped, or it would go on shrinking the badge and switch
    // it off at its end.
    _tween.Kill();
    _tween = TweenScale(*_badgeTextContainer, Vec3(1), BadgeScaleSeconds).Eased(Ease::OutBack);
    // Without this, a message shown 2 seconds after another would vanish after 1 second, on the
    // first one's timer, instead of after its own 3.
    InvokeSystem::CancelInvoke({this, &TaskHudButton::HideBadgeText});
    InvokeSystem::StartInvoke({this, &TaskHudButton::HideBadgeText}, BadgeSeconds);
}

void TaskHudButton::HideBadgeText() {
    _tween.Kill();
    // The container is switched off only when the shrinking ends, so the motion can be seen.
    _tween = TweenScale(*_badgeTextContainer, Vec3(0), BadgeScaleSeconds)
                 .Eased(Ease::InBack)
                 .OnComplete({this, [this] { _badgeTextContainer->SetActive(false); }});
}

} // namespace qa
