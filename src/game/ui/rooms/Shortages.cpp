#include "game/ui/rooms/Shortages.h"

#include "game/data/text/PrettyPrint.h"
#include "game/monetization/shortages/NotEnoughCurrencyWindows.h"
#include "game/monetization/shortages/NotEnoughJobWindows.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

void PromptForSoft() {
    Resolve<WindowsSystem>().OpenWindow<NotEnoughCurrencyWindows>();
}

void PromptForWorkers() {
    Resolve<WindowsSystem>().OpenWindow<NotEnoughWorkersWindows>();
}

void PromptForResearchers() {
    Resolve<WindowsSystem>().OpenWindow<NotEnoughImprovementWindows>();
}

void LeaveForStore(BaseWindow& window) {
    window.Close();
    OpenStore();
}

void OpenStore(std::optional<StoreGroupId> /*group*/) {
    // PENDING: opening `StoreWindow`, with the group as its argument when there is one; until then it says what is
    // missing.
    Resolve<UIFactory>().SpawnMessage(PrettyPrint::ToLocalized("SHORT_OF_HARD"));
}

} // namespace qa
