/*
 * Hooks the daily features to game events: the registered callbacks restart the quests, open them
 * or renew the daily gift, and resolve the systems they need only when they fire.
 */
#include "game/meta/daily/DailyQuestsOpening.h"

#include "engine/object/Inject.h"
#include "game/core/events/CustomEventSystem.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/meta/daily/DailyQuestWindow.h"
#include "game/meta/daily/DailyRewardsWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

// The mark has to drop before the window is asked to open, because `DailyRewardsWindow` refuses
// while it reads 1 or more.
void RenewDailyReward() {
    GameParam& received = *Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::DailyRewardReceived);
    if (received.Value() >= 1) {
        received.SetValue(0);
    }
    // It shows only while a reward is due, once a run.
    Resolve<WindowsSystem>().OpenWindow<DailyRewardsWindow>();
}

} // namespace

void OpenDailyQuests() {
    GameFlags& flags = Resolve<GameFlags>();
    flags.Set(GameFlag::DailyQuestOpened);
    TaskSystem& tasks = Resolve<TaskSystem>();
    tasks.RunDailyQuests();
    // During a tutorial the flag is still set and the quests are still run; only the window is
    // held back.
    if (!flags.Has(GameFlag::TutorialRunning) && !tasks.DailyQuests().empty()) {
        Resolve<WindowsSystem>().OpenWindow<DailyQuestWindow>();
    }
}

void RegisterDailyEvents() {
    TimelineSystem& timeline = Resolve<TimelineSystem>();
    timeline.RegisterEvent(TimelineSystem::EventType::RestartDailyQuests,
                           [] { Resolve<TaskSystem>().RestartDailyQuests(); });
    // Of the three timeline events only this one passes a tutorial wait; `OpenDailyQuests` checks
    // the tutorial flag itself.
    timeline.RegisterEvent(TimelineSystem::EventType::GetDailyRewards, RenewDailyReward, TutorialWait::WhileRunning);
    timeline.RegisterEvent(TimelineSystem::EventType::OpenDailyQuests, OpenDailyQuests);
    Resolve<CustomEventSystem>().RegisterEvent(CustomEventSystem::EventType::OpenDailyQuests, OpenDailyQuests);
}

} // namespace qa
