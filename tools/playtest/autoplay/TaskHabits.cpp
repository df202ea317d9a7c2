/*
 * Once all tasks are finished, opens the task list unless it is already in sight, and presses its
 * tutorial button 0.
 */
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

bool ClaimTask(Player& player) {
    if (!Resolve<TaskSystem>().AllTasksFinished()) {
        return false;
    }
    if (Player::Sees<TaskListWindow>() == nullptr) {
        player.CloseWindows();
        player.Press("TaskButton");
        player.Glance();
    }
    // Looked up again, since the window may have appeared only after the press above.
    auto* list = Player::Sees<TaskListWindow>();
    return list != nullptr && player.Press(list->GetTutorialButton(0));
}

} // namespace qa
