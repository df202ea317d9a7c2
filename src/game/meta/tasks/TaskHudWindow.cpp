/*
 * Opens the task button's window only once one of two flags allows it. Any earlier request to open
 * closes it instead, so callers can ask at any time. Init also listens for flags, so that
 * OpenTutorialTasks brings the window up as soon as it is set.
 */
#include "game/meta/tasks/TaskHudWindow.h"

#include "engine/scene/Fields.h"
#include "game/core/flags/GameFlags.h"
#include "game/meta/tasks/TaskHudButton.h"

namespace qa {

QA_COMPONENT(TaskHudWindow);

void TaskHudWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("taskButton", _taskButton);
}

void TaskHudWindow::Init() {
    BaseWindow::Init();
    Flags->OnFlagSet += {this, &TaskHudWindow::SetFlag};
}

void TaskHudWindow::SetFlag(GameFlag flag) {
    if (flag == GameFlag::OpenTutorialTasks) {
        Open({});
    }
}

void TaskHudWindow::Open(const Arguments& arguments) {
    if (Flags->Has(GameFlag::TutorialFinished) || Flags->Has(GameFlag::OpenTutorialTasks)) {
        BaseWindow::Open(arguments);
    } else {
        Close();
    }
}

} // namespace qa
