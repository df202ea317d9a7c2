/*
 * Supplies the research side of the staff shortage prompt: which timers count, what they are
 * called, how one is finished and what closes on the way to the store. IsOwnJob is the test that
 * NameOf and FinishForHard depend on, since both cast the timer's owner by reference and would
 * throw std::bad_cast for an owner of another type.
 */
#include "game/progression/improvements/NotEnoughImprovementWindows.h"

#include "game/core/timers/GameProgress.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/progression/improvements/BuyImprovementWindow.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(NotEnoughImprovementWindows);

void PromptForResearchers() {
    Resolve<WindowsSystem>().OpenWindow<NotEnoughImprovementWindows>();
}

bool NotEnoughImprovementWindows::IsOwnJob(const GameProgress& timer) const {
    return dynamic_cast<ImprovementItem*>(timer.Owner()) != nullptr;
}

std::string NotEnoughImprovementWindows::NameOf(const GameProgress& timer) const {
    const auto& item = dynamic_cast<const ImprovementItem&>(*timer.Owner());
    return PrettyPrint::ToLocalized(item.Config()->Token);
}

void NotEnoughImprovementWindows::FinishForHard(GameProgress& timer) {
    auto& item = dynamic_cast<ImprovementItem&>(*timer.Owner());
    // Unlocked before the redraw, so that the item is drawn in its new state.
    item.UnlockItem();
    item.Redraw();
}

void NotEnoughImprovementWindows::LeaveForStore() {
    // The prompt and both research windows are closed first, so that none of them stays open
    // behind the store.
    Close();
    Resolve<WindowsSystem>().CloseWindow<ImprovementsWindow>();
    Resolve<WindowsSystem>().CloseWindow<BuyImprovementWindow>();
    OpenStore();
}

} // namespace qa
