#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameTask;
class ITaskSystem;
class TaskListItem;
class Text;
class TutorialArrow;

/// Shows the current task of any source of tasks, and the next one when that is claimed.
class TaskListWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// [`GameTask` or none, `ITaskSystem`]
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;
    BaseButton* GetTutorialButton(int index) override;

    ITaskSystem* TasksSystem() const { return _tasksSystem; }
    GameTask* CurrentTask() const { return _currentTask; }
    /// Task events do not reach it: whoever changes its task while it is open calls one of these two.
    void Repaint();
    /// Moves on to its source's task, or closes when there is none.
    void ShowCurrentTask();

private:
    void RedrawTask();
    void OnTaskButtonPressed();

    Inject<TutorialArrow> _tutorialArrow;

    Link<Text> _title;
    Link<TaskListItem> _item;
    Link<Text> _noTasksText;

    Handle<ITaskSystem> _tasksSystem;
    Handle<GameTask> _currentTask;
};

} // namespace qa
