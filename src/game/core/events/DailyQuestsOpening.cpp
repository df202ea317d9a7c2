#include "game/core/events/DailyQuestsOpening.h"

#include "engine/object/Inject.h"
#include "game/core/flags/GameFlags.h"

namespace qa {

void OpenDailyQuests() {
    Resolve<GameFlags>().Set(GameFlag::DailyQuestOpened);
    // PENDING: `TaskSystem::RunDailyQuests`, then opening `DailyQuestWindow` unless `TutorialRunning` is set.
}

} // namespace qa
