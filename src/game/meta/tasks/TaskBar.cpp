/*
 * Fills the widgets of a task bar from a task, which it does not keep, so the caller decides when
 * each part is redrawn. The COLLECT face takes its picture from the reward icon already on the
 * bar, so DrawIcons has to run before ShowCollect(true). DrawProgress and SetTitle write to the
 * same text, and the later call wins.
 */
#include "game/meta/tasks/TaskBar.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/TaskIcons.h"

namespace qa {

namespace {

constexpr std::string_view AccentColor = "#FFFC00";

} // namespace

void TaskBar::Describe(Fields& fields) {
    fields.Required("taskText", _taskText);
    fields.Required("itemIcon", _itemIcon);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("progressText", _progressText);
    fields.Required("progressImage", _progressImage);
    fields.Required("completedContainer", _completedContainer);
    fields.Required("completedIcon", _completedIcon);
    fields.Required("completedText", _completedText);
}

void TaskBar::DrawIcons(const GameTask& task, const GameSystem& game) const {
    const Reward* reward = task.GetReward();
    _itemIcon->SetSprite(GetTaskSprite(task));
    // A task without a reward gets an empty sprite, which replaces the picture left by the task
    // before it.
    _rewardIcon->SetSprite(reward != nullptr ? game.GetRewardSprite(reward->Type, reward->Id, 1) : Sprite());
}

void TaskBar::DrawProgress(const GameTask& task) const {
    _taskText->SetText(task.GetTaskText(AccentColor));
    _progressText->SetText(task.GetProgressText());
    _progressImage->SetFillAmount(task.Progress());
}

void TaskBar::ShowCollect(bool shown) const {
    _completedContainer->SetActive(shown);
    if (shown) {
        _completedText->SetText(PrettyPrint::ToLocalized("COLLECT"));
        _completedIcon->SetSprite(_rewardIcon->GetSprite());
    }
}

void TaskBar::SetTitle(std::string_view text) const {
    _taskText->SetText(text);
}

} // namespace qa
