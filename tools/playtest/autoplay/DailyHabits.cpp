/*
 * Three habits that pick up what each day offers: the gift, the reward of a quest or the day's
 * box, and a free turn of the wheel. Each reads the game's state first and returns false without a
 * tap when there is no cause. Otherwise it opens its window through the HUD and presses a button
 * that the window names itself. The outcome passes through `PutOffUnless`, so a try that failed
 * counts as a setback and marks the window as put off.
 */
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/meta/daily/DailyQuestWindow.h"
#include "game/meta/daily/DailyRewardsWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/wheel/WheelOfFortuneWindow.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

float Value(GameParamType type) {
    return Resolve<GameParamFactory>().GetParamValue<GameSystem>(type);
}

/// Opens the window by its HUD button, unless it is open.
template <class Window>
Window* OpenByHud(Player& player, std::string_view button) {
    // A window already in sight is used as it stands. Otherwise the rest are closed first, since
    // they may cover the HUD. The result of the press is not looked at: what is seen afterwards
    // decides, and null means that the window did not come.
    if (Player::Sees<Window>() == nullptr) {
        player.CloseWindows();
        player.Glance();
        player.Press(button);
        player.Glance();
    }
    return Player::Sees<Window>();
}

/// In an event's town the player keeps to the event.
bool AtHome() {
    const LevelView* level = Resolve<LevelSystem>().CurrentLevel();
    return level != nullptr && level->Type() == LevelType::Main;
}

} // namespace

bool TakeDailyGift(Player& player) {
    auto* ladder = Resolve<WindowsSystem>().GetWindow<DailyRewardsWindow>();
    if (ladder == nullptr || Value(GameParamType::DailyRewardReceived) >= 1 || player.HasPutOff(*ladder)) {
        return false;
    }
    // Its window may have given way to another; the HUD's button brings it back.
    return player.PutOffUnless(OpenByHud<DailyRewardsWindow>(player, "DailyRewardsButton") != nullptr &&
                                   player.Press(ladder->GetTutorialButton(0)),
                               *ladder);
}

bool ClaimDailyQuest(Player& player) {
    const TaskSystem::TaskList& quests = Resolve<TaskSystem>().DailyQuests();
    const bool claimable = std::ranges::any_of(quests, &GameTask::IsCompleted);
    const int target = Resolve<GameBalanceConfigs>().DefaultBalance().DailyQuestsTargetPoints;
    // The points are compared only for a positive target, as a target of 0 would be met with no
    // points at all. With a target of 100, a counter of 100 and nothing received yet, the box is
    // ready; once the received value is 1 it is not.
    const bool boxReady = target > 0 && Value(GameParamType::DailyQuestsRewardCounter) >= static_cast<float>(target) &&
                          Value(GameParamType::DailyQuestsRewardReceived) < 1;
    if ((!claimable && !boxReady) || !AtHome()) {
        return false;
    }
    auto* window = OpenByHud<DailyQuestWindow>(player, "DailyQuests");
    if (window == nullptr) {
        return false;
    }
    // Claimable quests stand first, and the box's button is the window's last.
    return player.PutOffUnless(player.ScrollToAndPress(*window->GetTutorialButton(claimable ? 0 : -1)), *window);
}

bool SpinWheel(Player& player) {
    auto* wheel = Resolve<WindowsSystem>().GetWindow<WheelOfFortuneWindow>();
    // A spin is left only while the count in the data is below the wheel's own: 0 against 1 goes
    // on, 1 against 1 stops.
    if (wheel == nullptr || !AtHome() || wheel->IsSpinning() || wheel->Data().CountFree >= wheel->CountFree() ||
        player.HasPutOff(*wheel)) {
        return false;
    }
    return player.PutOffUnless(OpenByHud<WheelOfFortuneWindow>(player, "WheelOfFortuneButton") != nullptr &&
                                   player.Press(wheel->GetTutorialButton(0)),
                               *wheel);
}

} // namespace qa
