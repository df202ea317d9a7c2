#include "game/ui/rooms/Shortages.h"

#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

namespace {

void Say(std::string_view token) {
    Resolve<UIFactory>().SpawnMessage(PrettyPrint::ToLocalized(token));
}

} // namespace

void PromptForSoft() {
    // PENDING: opening `NotEnoughCurrencyWindows` instead.
    Say("SHORT_OF_SOFT");
}

void PromptForWorkers() {
    // PENDING: opening `NotEnoughWorkersWindows` instead.
    Say("SHORT_OF_WORKERS");
}

void LeaveForStore(BaseWindow& window) {
    window.Close();
    // PENDING: opening `StoreWindow` instead.
    Say("SHORT_OF_HARD");
}

} // namespace qa
