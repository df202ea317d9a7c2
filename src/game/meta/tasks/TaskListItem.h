#pragma once

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/meta/tasks/TaskIcons.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class BaseButton;
class GameSystem;
class ITaskSystem;
class Text;
class TutorialArrow;

/// One task with its reward, and the button that follows or claims it.
class TaskListItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    void SetSystem(ITaskSystem* tasksSystem);
    void Redraw(GameTask& task);
    BaseButton& Button() const { return *_claimButton; }

    /// The reward has been claimed.
    Event<> ButtonPressed;

private:
    void RedrawButton();
    void RedrawReward();
    void OnPressedButton();
    /// A completed task's reward, through its task system, which finishes the task and pays its row in one save: a box
    /// first with more rewards after it pays them as its contents, anything else its first reward alone.
    void ClaimReward();

    Inject<GameSystem> _game;
    Inject<TutorialArrow> _arrow;

    TaskIcons _icons;
    Link<Image> _progress;
    Link<Text> _taskText;
    Link<Text> _rewardText;
    Link<Text> _progressText;
    Link<BaseButton> _claimButton;
    /// Of the button while it says "FOLLOW".
    Color _backColor;
    Color _frontColor;

    Handle<ITaskSystem> _taskSystem;
    Handle<GameTask> _task;
};

} // namespace qa
