/*
 * Puts up the prompt for missing cash, at a rate held down by the saved timer in `Shortages`.
 * Every attempt to open asks that timer first, and a refused one closes the window before the base
 * class opens it. The store button leads on to the time skips.
 */
#include "game/monetization/shortages/NotEnoughCurrencyWindows.h"

#include "engine/object/Log.h"
#include "engine/scene/Fields.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/text/PrettyPrint.h"
#include "game/data/types/StoreGroupId.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(NotEnoughCurrencyWindows);

void NotEnoughCurrencyWindows::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("storeButton", _storeButton);
    fields.Required("closeButton", _closeButton);
}

void NotEnoughCurrencyWindows::Init() {
    BaseWindow::Init();
    _storeButton->SetCallback({this, &NotEnoughCurrencyWindows::OnPressedStore});
    _closeButton->SetCallback({this, &NotEnoughCurrencyWindows::Close});
    // Before the save is read, which only fills in the timers that exist.
    SoftPromptCoolDown();
}

void NotEnoughCurrencyWindows::UpdateLocalization() {
    _storeButton->SetText(PrettyPrint::ToLocalized("NOTENOUGHCURRENCY_STORE"));
    _closeButton->SetText(PrettyPrint::ToLocalized("NOTENOUGHCURRENCY_CLOSE"));
}

void NotEnoughCurrencyWindows::Open(const Arguments& arguments) {
    Log::Info("NotEnoughCurrencyWindows {}", SoftPromptCoolDown().LeftValue());
    // This both tests the wait and starts it. The first opening starts 300 seconds; a try 100
    // seconds later finds 200 left and is turned away.
    if (!StartSoftPromptCoolDown(CoolDownSeconds)) {
        Close();
        return;
    }
    BaseWindow::Open(arguments);
}

void NotEnoughCurrencyWindows::OnPressedStore() {
    // Must come before the store opens, or the store would be closed too.
    _windows->CloseAllWindows();
    OpenStore(StoreGroupId::SkipTimeGroup);
}

} // namespace qa
