/*
 * Draws one row of the task list and turns a press on its button into following or claiming. The
 * row keeps handles to the task and its system, which Redraw and SetSystem supply, and reads the
 * task's state again at each redraw and press. Paying is left to the task system; the row then
 * redraws itself and raises ButtonPressed.
 */
#include "game/meta/tasks/TaskListItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/ITaskSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"

namespace qa {

QA_COMPONENT(TaskListItem);

void TaskListItem::Describe(Fields& fields) {
    _icons.Describe(fields);
    fields.Required("progress", _progress);
    fields.Required("taskText", _taskText);
    fields.Required("rewardText", _rewardText);
    fields.Required("progressText", _progressText);
    fields.Required("claimButton", _claimButton);
    fields("backColor", _backColor);
    fields("frontColor", _frontColor);
}

void TaskListItem::Init() {
    _claimButton->SetCallback({this, &TaskListItem::OnPressedButton});
}

// Needed before an unfinished task can be followed, as the press goes straight to this system.
void TaskListItem::SetSystem(ITaskSystem* tasksSystem) {
    _taskSystem = tasksSystem;
}

void TaskListItem::Redraw(GameTask& task) {
    // Stored first, since RedrawButton and RedrawReward read the task from here.
    _task = &task;
    RedrawButton();
    _taskText->SetText(task.GetTaskText());
    _progress->SetFillAmount(task.Progress());
    _progressText->SetText(task.GetProgressText());
    _icons.Show(task);
    RedrawReward();
}

void TaskListItem::RedrawButton() {
    _claimButton->SetInteractable(!_task->IsFinished());
    _claimButton->SetBlind(_task->IsCompleted());
    // Completed means that the reward still waits, finished that it has been taken; only the
    // second disables the button.
    if (_task->IsCompleted()) {
        _claimButton->SetText(PrettyPrint::ToLocalized("CLAIM"));
    } else if (_task->IsFinished()) {
        _claimButton->SetText(PrettyPrint::ToLocalized("COMPLETED"));
    } else {
        _claimButton->SetText(PrettyPrint::ToLocalized("FOLLOW"));
        _claimButton->SetColorBack(_backColor);
        _claimButton->SetColorFront(_frontColor);
    }
}

void TaskListItem::RedrawReward() {
    const Reward* reward = _task->GetReward();
    if (_task->IsFinished()) {
        _rewardText->SetText(PrettyPrint::ToLocalized("COMPLETED"));
    } else {
        _rewardText->SetText(reward != nullptr ? _game->GetRewardText(reward->Type, reward->Amount, reward->Id) : "");
    }
}

void TaskListItem::OnPressedButton() {
    GameTask* task = _task;
    if (task == nullptr || task->IsFinished()) {
        return;
    }
    // Hidden before the task is followed, since following may bring up an arrow of its own.
    _arrow->Hide();
    if (!task->IsCompleted()) {
        _taskSystem->FollowTask(*task);
        return;
    }
    // The order matters: paying finishes the task, the redraw then shows it as done, and listeners
    // hear of it last, when the row is up to date.
    ClaimReward();
    Redraw(*task);
    ButtonPressed();
    BaseButton::PlaySound(GameSoundType::RewardReceive);
}

void TaskListItem::ClaimReward() {
    if (_task && _taskSystem) {
        _taskSystem->CollectReward(*_task, GetCurrencyPlace::Quest);
    }
}

} // namespace qa
