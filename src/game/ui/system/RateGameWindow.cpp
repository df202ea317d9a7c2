/*
 * Asks for a rating: a balance flag decides whether the window may open, opening records that it
 * was shown, and the button opens the store link, records the game as rated and closes.
 */
#include "game/ui/system/RateGameWindow.h"

#include "engine/scene/Fields.h"
#include "game/core/state/GameSystem.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "platform/Links.h"

namespace qa {

QA_COMPONENT(RateGameWindow);

void RateGameWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("rateButton", _rateButton);
}

bool RateGameWindow::IsCanOpen() const {
    return _balance->DefaultBalance().IsNeedShowRateGameWindow;
}

void RateGameWindow::Init() {
    BaseWindow::Init();
    _rateButton->SetCallback({this, &RateGameWindow::OnPressedRate});
}

void RateGameWindow::Open(const Arguments& arguments) {
    // Marked on opening, so a player who closes the window without rating still counts as having
    // seen it.
    _game->MarkRateGameShown();
    BaseWindow::Open(arguments);
}

void RateGameWindow::OnPressedRate() {
    _links->Open(_project->GooglePlayLink);
    _game->MarkGameRated();
    Close();
}

} // namespace qa
