/*
 * Offers the player the earnings of the time away and makes sure that they are paid by whichever
 * way the window ends. Continue, a watched ad and a gem purchase all end in Close, which calls Pay
 * for the plain share; the ad and the gems add their extra shares before that. OnLeaving does the
 * same when the game stops or moves, through Close for an open window and through OnDropped
 * otherwise. Pay has to run before the base class closes, because it looks at the window's state
 * to decide whether to show the bubbles.
 */
#include "game/monetization/adwindows/ReturnToGameWindow.h"

#include <algorithm>

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/store/StoreOpenAdsWindowsButton.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(ReturnToGameWindow);

// The event carries the shop id, SKU and SKU group of the first row with that id; an id without a
// row sends nothing.
void ReportShownOffer(AppEventProvider& events, const BalanceConfig& balance, int offerId) {
    const auto row = std::ranges::find(balance.Offers, offerId, &OfferConfig::Id);
    if (row != balance.Offers.end()) {
        events.TriggerEvent(AppEventType::Analytics, GameEvents::ShowOffer, {row->ShopId, row->SKU, row->SkuGroup});
    }
}

void ReturnToGameWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("maxIdleText", _maxIdleText);
    fields.Required("incomeText", _incomeText);
    fields("incomeIcon", _incomeIcon);
    fields.Required("sliderTimeText", _sliderTimeText);
    fields.Required("corpsesText", _corpsesText);
    fields.Required("slider", _slider);
    fields.Required("adButton", _adButton);
    fields.Required("hardButton", _hardButton);
    fields.Required("continueButton", _continueButton);
    fields("storeButton", _storeButton);
}

void ReturnToGameWindow::Init() {
    BaseWindow::Init();
    // Read once, so the price on the button, the check of the player's gems and the charge use the
    // same number.
    _hardPrice = _balance->DefaultBalance().ReturnWindowHardPrice;
    _continueButton->SetCallback({this, &ReturnToGameWindow::OnPressedContinue});
    _adButton->SetCallback({this, &ReturnToGameWindow::OnPressedAd});
    _hardButton->SetCallback({this, &ReturnToGameWindow::OnPressedHard});
    // Bound here and not in Open, so that leaving the game is heard even when the window has not
    // been shown.
    _loading->OnLeaving += {this, &ReturnToGameWindow::OnLeaving};
    if (_storeButton) {
        _storeButton->Init();
    }
}

void ReturnToGameWindow::UpdateLocalization() {
    _continueButton->SetText(PrettyPrint::ToLocalized("CONTINUE"));
}

void ReturnToGameWindow::Open(const Arguments& arguments) {
    if (!IsWorthShowing()) {
        // Close pays what there is, so a short absence loses nothing by not being shown.
        Close();
        return;
    }
    BaseWindow::Open(arguments);
    _adRequested = false;
    if (_storeButton) {
        _storeButton->Repaint();
    }
    // Fixed on opening, so that the count on screen is the count that Pay hands over. It is 0
    // until offline corpses are unlocked.
    _corpsesValue = Flags->Has(GameFlag::OfflineCorpsesOpened) ? _calculation->GetCorpsesByTime() : 0;
    Redraw();
    if (!Flags->Has(GameFlag::ManagerIsBought)) {
        ReportShownOffer(*_eventProvider, _balance->DefaultBalance(), OfferIds::OfflineEarnings);
    }
}

// The absence has to be longer than the project's threshold, not equal to it, and must have earned
// something from an existing save. The tutorial has to be finished with none running.
bool ReturnToGameWindow::IsWorthShowing() const {
    const double away = _calculation->OfflineTime();
    return _calculation->HasSave() && away != 0 && away > _project->ReturnWindowOfflineTime &&
           _calculation->OfflineValue() != 0 && Flags->Has(GameFlag::TutorialFinished) &&
           !Flags->Has(GameFlag::TutorialRunning);
}

void ReturnToGameWindow::Redraw() {
    const double maxTime = Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::MaxOfflineTime);
    const double away = _calculation->OfflineTime();
    // The bar is the share of the offline cap that was used: 2 hours away under a cap of 8 fill
    // 0.25, and 10 hours fill it to 1. A cap of 0 shows a full bar and avoids the division.
    _slider->SetFillAmount(maxTime > 0 ? static_cast<float>(std::min(away / maxTime, 1.0)) : 1);
    _incomeText->SetText(PrettyPrint::ToFormattedString(_calculation->OfflineValue()));
    if (_incomeIcon) {
        _incomeIcon->SetSprite(_game->GetRewardSprite(GameParamType::Soft, 0, _calculation->OfflineValue()));
    }
    const std::string maxText = " " + PrettyPrint::ToTimeStr(maxTime, 1);
    _maxIdleText->SetText(ReplaceAll(PrettyPrint::ToLocalized("MAX_IDLE_TIME"), "%1", maxText));
    // Cut at the cap as the bar is, so 10 hours away under a cap of 8 read as 8.
    _sliderTimeText->SetText(PrettyPrint::ToTimeStr(std::min(maxTime, away), 2));
    _corpsesText->SetText(fmt::format("<sprite name=Corpses>+{}", _corpsesValue));
    _corpsesText->GetNode().SetActive(_corpsesValue > 0);
    RedrawAdButton();
    _hardButton->SetText(0, std::to_string(_hardPrice));
    _hardButton->SetText(1, PrettyPrint::ToLocalized("INCOME_X3"));
    _hardButton->SetColor(_game->IsEnoughCurrency(GameParamType::Hard, static_cast<float>(_hardPrice)));
}

void ReturnToGameWindow::RedrawAdButton() {
    _adButton->ShowAdOffer(_ads->GetTickets(), PrettyPrint::ToLocalized("INCOME_X2"), AdPlacement::None,
                           !Flags->Has(GameFlag::AllAdsRemoved));
}

bool ReturnToGameWindow::IsBusy() const {
    return IsClosed() || IsClosing();
}

void ReturnToGameWindow::OnPressedContinue() {
    if (!IsBusy()) {
        Close();
    }
}

// One ad at a time: _adRequested blocks a second press until OnAdCompleted clears it.
void ReturnToGameWindow::OnPressedAd() {
    if (IsBusy() || _adRequested) {
        return;
    }
    // Set before Watch, so that an answer given within that call is not overwritten afterwards,
    // which would leave the button dead.
    _adRequested = true;
    _offer.Watch(AdPlacement::ReturnToWindow, SpendCurrencyPlace::ReturnToGameWindow, {},
                 {this, &ReturnToGameWindow::OnAdCompleted});
    RedrawAdButton();
}

void ReturnToGameWindow::OnAdCompleted(bool success) {
    // Cleared on failure too, so that the player can try the ad again.
    _adRequested = false;
    if (!success || IsClosed()) {
        return;
    }
    // The ad service has paid the second share already.
    _uiFactory->SpawnResourceBubble(GameParamType::Soft, _calculation->OfflineValue(),
                                    Vec2(_adButton->GetNode().Position()));
    PlaySound(GameSoundType::RewardReceive);
    // Pays the first share, which together with the ad's makes the income double.
    Close();
}

void ReturnToGameWindow::OnPressedHard() {
    if (IsBusy()) {
        return;
    }
    // The bonus, the gems and the earnings that it multiplies are saved together, or not at all.
    const GemPrice price{static_cast<float>(_hardPrice), SpendCurrencyPlace::HardReturnToGameWindow,
                         SpendCurrencyItem::Soft, GemCharge::SpendCurrency};
    // The 2 stands for the shares on top of the plain one that Close pays: earnings of 100 bring
    // 200 more here and 300 in total, as the button's label promises. With too few gems the second
    // callback only says so, and the window stays open.
    _offer.Pay(price, {this, [this] { _calculation->PayOfflineBonus(2, GetCurrencyPlace::Offline); }},
               {this, [this] { _offer.SayNotEnough(); }}, {this, [this] {
                                                               PlaySound(GameSoundType::RewardReceive);
                                                               Close();
                                                           }});
}

void ReturnToGameWindow::Close() {
    Pay();
    BaseWindow::Close();
}

void ReturnToGameWindow::Pay() {
    // Taken, so that no later close, pause or move can pay the same earnings again.
    const int corpses = std::exchange(_corpsesValue, 0);
    const float earned = _calculation->PayOfflineEarnings(corpses);
    // When the window is not on screen the payment is made without bubbles, since there is no
    // button in view for them to fly from.
    if (!IsClosed() && !IsClosing()) {
        const Vec2 from(_continueButton->GetNode().Position());
        _uiFactory->SpawnResourceBubble(GameParamType::Soft, earned, from);
        _uiFactory->SpawnResourceBubble(GameParamType::Corpses, static_cast<float>(corpses), from);
    }
}

// Pays without touching the window's state, which Close would change; with nothing earned there is
// nothing to do.
void ReturnToGameWindow::OnDropped() {
    if (_calculation->OfflineValue() > 0) {
        Pay();
    }
}

BaseButton* ReturnToGameWindow::GetTutorialButton(int /*index*/) {
    return _continueButton;
}

void ReturnToGameWindow::OnLeaving() {
    // The ad sends the app to the background on a phone, and the game stays as it is. Until the tutorial is over the
    // earnings wait, as they do for the window.
    if (_ads->AdIsShowing() || !Flags->Has(GameFlag::TutorialFinished)) {
        return;
    }
    // An open window is closed, which pays. One that is closed or closing goes through OnDropped,
    // which pays only what is still left.
    if (!IsBusy()) {
        Close();
    } else {
        OnDropped();
    }
}

} // namespace qa
