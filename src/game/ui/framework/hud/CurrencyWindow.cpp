/*
 * Shows the income per minute and sets up the counters beneath the window. `Open` subscribes to
 * income changes and `Close` unsubscribes, so the line follows the income only between the two.
 * Both the event and `UpdateCurrency` write the line through `OnIncomeChanged`.
 */
#include "game/ui/framework/hud/CurrencyWindow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/GameSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/hud/CurrencyItemView.h"
#include "game/ui/framework/hud/LocationIcon.h"

namespace qa {

QA_COMPONENT(CurrencyWindow);

namespace {

// Scales an income per `IncomeSeconds` to one per minute: if that were 5, the factor would be 12
// and an income of 10 would read 120.
constexpr float IncomesPerMinute = 60 / GameSystem::IncomeSeconds;

} // namespace

void CurrencyWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("incomeText", _incomeText);
}

void CurrencyWindow::Init() {
    for (CurrencyItemView* counter : GetNode().FindAllInChildren<CurrencyItemView>()) {
        counter->Init();
    }
    BaseWindow::Init();
}

void CurrencyWindow::Open(const Arguments& arguments) {
    _game->OnIncomeChanged.AddOnce({this, &CurrencyWindow::OnIncomeChanged});
    // The event tells only of later changes, so the present income is drawn here.
    UpdateCurrency();
    BaseWindow::Open(arguments);
}

void CurrencyWindow::Close() {
    _game->OnIncomeChanged -= {this, &CurrencyWindow::OnIncomeChanged};
    BaseWindow::Close();
}

void CurrencyWindow::UpdateCurrency() {
    OnIncomeChanged(_game->Income());
    // The town of an event has a coin of its own.
    for (LocationIcon* icon : GetNode().FindAllInChildren<LocationIcon>(Inactive::Include)) {
        icon->Redraw();
    }
}

void CurrencyWindow::OnIncomeChanged(float income) {
    const std::string amount = PrettyPrint::ToFormattedString(IncomesPerMinute * income);
    _incomeText->SetText(PrettyPrint::ToLocalized("HUD_INCOME", amount));
}

} // namespace qa
