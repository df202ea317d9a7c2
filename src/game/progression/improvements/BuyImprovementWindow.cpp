/*
 * Shows one research tile's state and turns presses into calls on that tile, which passes them to
 * `ImprovementsSystem`. The tile's timer decides the mode: without one the main button starts the
 * research for soft currency, with one it finishes it for gems and an ad may shorten it. `Open`
 * stores the tile that the drawing and press handlers read, so it has to come before them. Time
 * and price are redrawn on every `Update`, the ad button only when something that concerns it
 * changes.
 */
#include "game/progression/improvements/BuyImprovementWindow.h"

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/progression/improvements/ImprovementsWindow.h"
#include "game/progression/improvements/NotEnoughImprovementWindows.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(BuyImprovementWindow);

namespace {

// Index of the button text that holds the price; the calls without an index set the action word.
constexpr int PriceLabel = 1;

} // namespace

void BuyImprovementWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("title", _title);
    fields.Required("description", _description);
    fields.Required("icon", _icon);
    fields.Required("progressContainer", _progressContainer);
    fields.Required("progressText", _progressText);
    fields.Required("progressFill", _progressFill);
    fields.Required("improveButton", _improveButton);
    fields.Required("watchButton", _watchButton);
    fields.Required("lockedText", _lockedText);
    fields.Required("completedMarker", _completedMarker);
}

void BuyImprovementWindow::Init() {
    _improveButton->SetCallback({this, &BuyImprovementWindow::OnPressedImproveButton});
    _watchButton->GetAdWatchButton().SetCallback({this, &BuyImprovementWindow::OnPressedWatch});
    // The countdown and the falling gem price depend on this phase, as no timer event is listened
    // to here.
    SetCalledIn(Phase::Update, true);
    BaseWindow::Init();
}

// The tile must have a balance row, as its `Config` is read without a check. A tile gets its press
// callback in the same `Init` that gives it the row, so one without a row never leads here by a
// press.
void BuyImprovementWindow::Open(const Arguments& arguments) {
    auto* item = arguments.GetObject<ImprovementItem>(0);
    if (item == nullptr) {
        return;
    }
    // Stored before anything is drawn, because `Description` and `Redraw` work on `_item` and not
    // on the argument.
    _item = item;
    _title->SetText(PrettyPrint::ToLocalized(item->Config()->Token));
    _description->SetText(Description());
    _icon->SetSprite(Resolve<GameResources>().GetRoomIconSprite(item->Config()->Icon));
    Redraw();
    // Completion can also come from the timer while the window is open, and this swaps the button
    // for the completed marker. `Close` has to take off both this listener and the one for
    // tickets.
    item->OnUnlocked.AddOnce({this, &BuyImprovementWindow::Redraw});
    _params->GetParam(*_game, GameParamType::AdTickets)
        ->UpdatedEvent.AddOnce({this, &BuyImprovementWindow::RedrawWatchButton});
    BaseWindow::Open(arguments);
}

void BuyImprovementWindow::Close() {
    // The window may be closed without ever having had a tile, while the ticket listener below
    // does not depend on one.
    if (_item) {
        _item->OnUnlocked -= {this, &BuyImprovementWindow::Redraw};
    }
    _params->GetParam(*_game, GameParamType::AdTickets)->UpdatedEvent -=
        {this, &BuyImprovementWindow::RedrawWatchButton};
    BaseWindow::Close();
}

void BuyImprovementWindow::Update() {
    if (_item) {
        RedrawImproveButton();
    }
}

std::string BuyImprovementWindow::Description() const {
    const ImprovementsConfig& config = *_item->Config();
    std::string effect;
    if (const Boost* boost = Resolve<BoostSystem>().GetBoostById(config.BoostId)) {
        // The boost's gain over 1, times the level: a `K` of 1.25 at level 2 gives (1.25 - 1) * 2
        // = 0.5. Without a boost the text stays empty and "%1" simply disappears.
        effect = PrettyPrint::ToPercentageString((boost->Config().K - 1) * static_cast<float>(config.Level), false);
    }
    return ReplaceAll(PrettyPrint::ToLocalized(config.TokenDesc), "%1", effect);
}

void BuyImprovementWindow::Redraw() {
    RedrawImproveButton();
    RedrawWatchButton();
}

void BuyImprovementWindow::RedrawImproveButton() {
    const bool bought = _item->IsBought();
    // Of the completed marker, the locked text and the button exactly one is shown: bought wins
    // over locked, and the button is left for the rest. The progress bar stays for a locked
    // research too, with its full time and no fill.
    _completedMarker->SetActive(bought);
    _progressContainer->SetActive(!bought);
    _lockedText->SetActive(!bought && _item->IsLocked());
    _improveButton->GetNode().SetActive(!bought && !_item->IsLocked());

    const ImprovementsConfig& config = *_item->Config();
    const GameProgress* timer = _item->Progress();
    _progressText->SetText(PrettyPrint::ToTimeStr(timer != nullptr ? timer->LeftValue() : config.Time, 3, false));
    _progressFill->SetFillAmount(timer != nullptr ? timer->ProgressValue() : 0);
    if (timer != nullptr) {
        _improveButton->SetText(PrettyPrint::ToLocalized("FINISH"));
        _improveButton->SetText(PriceLabel,
                                fmt::format("<sprite name=Hard>{}", _hard->GetPriceForTime(timer->LeftValue())));
    } else {
        _improveButton->SetText(PrettyPrint::ToLocalized("UPGRADE"));
        _improveButton->SetText(PriceLabel,
                                _game->GetIconText(GameParamType::Soft) + PrettyPrint::ToFormattedString(config.Price));
    }
    // Only the color changes, so a press is still taken when the currency is short and
    // `StartResearch` can answer it with a prompt. A running research keeps the normal color
    // whatever the gems.
    _improveButton->SetColor(timer != nullptr || _game->IsEnoughCurrency(GameParamType::Soft, config.Price));
}

void BuyImprovementWindow::RedrawWatchButton() {
    const GameProgress* timer = _item->Progress();
    const bool adsRemoved = Flags->Has(GameFlag::AllAdsRemoved);
    // With ads removed the speed-up is offered once for each timer: `SpeedUpResearch` sets
    // `ShowAdsWithNoAds`, and the next redraw hides the button. Otherwise it stays as long as the
    // timer runs.
    const bool offered = timer != nullptr && !(adsRemoved && timer->ShowAdsWithNoAds);
    _watchButton->GetNode().SetActive(offered);
    if (offered) {
        _watchButton->RedrawButtons({}, _ads->GetTickets(), 0, _balance->DefaultBalance().ReduceImprovementTime,
                                    !adsRemoved, AdPlacement::BuyImprovementsWindow);
    }
}

void BuyImprovementWindow::OnPressedImproveButton() {
    if (const GameProgress* timer = _item->Progress()) {
        FinishForHard(*timer);
    } else {
        StartResearch();
    }
}

void BuyImprovementWindow::StartResearch() {
    const GameParam& researchers = *_params->GetParam(*_game, GameParamType::Researchers);
    // Researchers are checked before the currency, so a player short of both sees only this
    // prompt. `ImprovementsSystem::StartResearch` would refuse as well, but without telling which
    // of the two is missing.
    if (researchers.Value() <= 0) {
        PromptForResearchers();
        return;
    }
    if (!_game->IsEnoughCurrency(GameParamType::Soft, _item->Config()->Price)) {
        PromptForSoft();
        return;
    }
    Resolve<ImprovementsSystem>().StartResearch(*_item);
    Redraw();
}

void BuyImprovementWindow::FinishForHard(const GameProgress& timer) {
    // The price is fixed from the time left at the press. The timer is read only here and is not
    // captured by the callbacks, since it may be gone by the time they run.
    const GemPrice price{static_cast<float>(_hard->GetPriceForTime(timer.LeftValue())),
                         SpendCurrencyPlace::Improvements, SpendCurrencyItem::SkipTime};
    _offer.Pay(price, {this, &BuyImprovementWindow::UnlockItem}, {this, [this] {
                                                                      Close();
                                                                      _windows->CloseWindow<ImprovementsWindow>();
                                                                      OpenStore();
                                                                  }});
}

void BuyImprovementWindow::UnlockItem() {
    // Takes the same path as a timer that runs out, so the researcher, the boost and the report
    // are handled there.
    _item->UnlockItem();
    Redraw();
}

void BuyImprovementWindow::OnPressedWatch() {
    // Without a running research an ad would be spent on nothing.
    if (_item->Progress() == nullptr) {
        // The button was left from an earlier draw, and without a timer this hides it.
        RedrawWatchButton();
        return;
    }
    _offer.Watch(AdPlacement::BuyImprovementsWindow, SpendCurrencyPlace::Improvements, {},
                 {this, &BuyImprovementWindow::OnAdCompleted});
}

void BuyImprovementWindow::OnAdCompleted(bool success) {
    if (success) {
        // An ad that ends after the research does changes nothing, because the system ignores a
        // tile without a timer. The redraw is needed for the ad button, which `Update` leaves
        // alone.
        _item->ReduceProgressTime(_balance->DefaultBalance().ReduceImprovementTime);
        Redraw();
    }
}

} // namespace qa
