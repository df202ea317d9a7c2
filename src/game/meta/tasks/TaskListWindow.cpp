/*
 * Shows one task from whichever ITaskSystem opened the window. Open stores the task and its
 * source, and Repaint chooses between the task item and the no-tasks text. A press on the item's
 * button goes to the source, after which the window reads the source's current task again and
 * shows it, or closes if there is none.
 */
#include "game/meta/tasks/TaskListWindow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/ITaskSystem.h"
#include "game/meta/tasks/TaskListItem.h"
#include "game/ui/framework/feedback/TutorialArrow.h"

namespace qa {

QA_COMPONENT(TaskListWindow);

void TaskListWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("title", _title);
    fields.Required("item", _item);
    fields.Required("noTasksText", _noTasksText);
}

void TaskListWindow::Init() {
    _item->Init();
    _item->ButtonPressed += {this, &TaskListWindow::OnTaskButtonPressed};
    BaseWindow::Init();
}

void TaskListWindow::Open(const Arguments& arguments) {
    _currentTask = arguments.GetObject<GameTask>(0);
    _tasksSystem = arguments.GetObject<ITaskSystem>(1);
    BaseWindow::Open(arguments);
    Repaint();
}

void TaskListWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("TASK_LIST_WINDOW_TITLE"));
    _noTasksText->SetText(PrettyPrint::ToLocalized("NO_AVAILABLE_TASKS"));
}

BaseButton* TaskListWindow::GetTutorialButton(int /*index*/) {
    return &_item->Button();
}

void TaskListWindow::Repaint() {
    const bool hasTask = _currentTask != nullptr;
    _item->GetNode().SetActive(hasTask);
    _noTasksText->GetNode().SetActive(!hasTask);
    if (hasTask) {
        RedrawTask();
    }
}

// Only ShowCurrentTask can get here without a task, because Repaint checks first. So running out
// of tasks after a press closes the window, while opening it without a task shows the text.
void TaskListWindow::RedrawTask() {
    if (!_currentTask) {
        Close();
        return;
    }
    _item->SetSystem(_tasksSystem);
    _item->Redraw(*_currentTask);
}

void TaskListWindow::ShowCurrentTask() {
    _currentTask = _tasksSystem->GetCurrentTask();
    RedrawTask();
}

void TaskListWindow::OnTaskButtonPressed() {
    // The source may drop the pressed task here, as TaskSystem does, so the handle is refreshed
    // from the source straight after.
    _tasksSystem->OnTaskButtonPressed(*_currentTask);
    ShowCurrentTask();
    _tutorialArrow->Hide();
}

} // namespace qa
