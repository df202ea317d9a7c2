/*
 * Opens the prompts for missing cash and for busy builders, and the store they lead to. It also
 * owns the wait between cash prompts, kept in one saved timer that the reading and the starting
 * function share.
 */
#include "game/monetization/shortages/Shortages.h"

#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/shortages/NotEnoughCurrencyWindows.h"
#include "game/monetization/shortages/NotEnoughJobWindows.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

void PromptForSoft() {
    Resolve<WindowsSystem>().OpenWindow<NotEnoughCurrencyWindows>();
}

namespace {

// Every use goes through this call with the same owner and type, which is how they all reach the
// same timer.
GameProgress& CoolDown() {
    return Resolve<GameProgressFactory>().CreateProgress(Resolve<GameSystem>(), GameParamType::NotEnoughCurrency, 0,
                                                         {.saved = true});
}

} // namespace

const GameProgress& SoftPromptCoolDown() {
    return CoolDown();
}

bool StartSoftPromptCoolDown(float seconds) {
    GameProgress& coolDown = CoolDown();
    // A refusal leaves the running wait as it is, so repeated tries do not prolong it.
    if (coolDown.IsActive() && coolDown.LeftValue() > 0) {
        return false;
    }
    coolDown.SetTarget(seconds);
    coolDown.Reset(false);
    return true;
}

void PromptForWorkers() {
    Resolve<WindowsSystem>().OpenWindow<NotEnoughWorkersWindows>();
}

void LeaveForStore(BaseWindow& window, std::optional<StoreGroupId> group) {
    window.Close();
    OpenStore(group);
}

void OpenStore(std::optional<StoreGroupId> group) {
    Arguments arguments;
    // Without a group the store gets empty arguments.
    if (group) {
        arguments.Add(*group);
    }
    Resolve<WindowsSystem>().OpenWindow<StoreWindow>(arguments);
}

} // namespace qa
