/*
 * Sets the flag and has the task system run the daily quests, whatever else is going on. Only the
 * window is held back, during a tutorial or when there are no quests.
 */
#include "game/core/events/DailyQuestsOpening.h"

#include "engine/object/Inject.h"
#include "game/core/flags/GameFlags.h"
#include "game/meta/daily/DailyQuestWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

void OpenDailyQuests() {
    GameFlags& flags = Resolve<GameFlags>();
    flags.Set(GameFlag::DailyQuestOpened);
    TaskSystem& tasks = Resolve<TaskSystem>();
    tasks.RunDailyQuests();
    if (!flags.Has(GameFlag::TutorialRunning) && !tasks.DailyQuests().empty()) {
        Resolve<WindowsSystem>().OpenWindow<DailyQuestWindow>();
    }
}

} // namespace qa
