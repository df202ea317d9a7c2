/*
 * Draws one cemetery row for a grave plot and lets the player buy the plot or shorten its
 * construction. Init binds the row to a plot and wires the buttons, but fills in only the name;
 * Redraw then chooses between the offer, the running timer and the bought state. While a timer
 * runs the row is subscribed to its events, and Clear removes those subscriptions, so Init calls
 * it before taking another plot. A press looks at the plot's state again and does not rely on what
 * was last drawn.
 */
#include "game/ui/rooms/CemeteryWindowItem.h"

#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/ui/rooms/Shortages.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

QA_COMPONENT(CemeteryWindowItem);

namespace {

// Indexes of the extra labels on _button; SetText without an index writes its caption.
constexpr int PriceLabel = 1;
constexpr int TimeLabel = 2;

} // namespace

void CemeteryWindowItem::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("progressReduceButton", _progressReduceButton);
    fields.Required("itemName", _itemName);
    fields.Required("resetTime", _resetTime);
    fields.Required("maxGraves", _maxGraves);
    fields.Required("completed", _completed);
}

void CemeteryWindowItem::Init(int index, RoomItemView* plot) {
    Clear();
    _id = index;
    _item = plot;
    _button->SetCallback({this, &CemeteryWindowItem::OnPressedButton});
    _progressReduceButton->GetAdWatchButton().SetCallback({this, &CemeteryWindowItem::OnPressedAdButton});
    GetNode().SetActive(plot != nullptr);
    UpdateLocalization();
}

void CemeteryWindowItem::UpdateLocalization() {
    if (_item != nullptr) {
        // The index counts from zero, so the row with index 0 reads "#1". A config name of Grave
        // would look up the key GRAVE_ITEM.
        _itemName->SetText(
            fmt::format("{} #{}", PrettyPrint::ToLocalized(ToUpper(_item->Config().Name) + "_ITEM"), _id + 1));
    }
}

// A bought plot gives null even if it still holds a timer, so callers can take a non-null result
// to mean that construction is under way.
GameProgress* CemeteryWindowItem::RunningTimer() const {
    return _item != nullptr && !_item->IsBought() ? _item->BuildingTimer() : nullptr;
}

void CemeteryWindowItem::Redraw() {
    if (_item == nullptr) {
        return;
    }
    const RoomItemConfig& config = _item->Config();
    _resetTime->SetText(
        fmt::format("{}: {}", PrettyPrint::ToLocalized("RESET_TIME"), PrettyPrint::ToTimeStr(config.CycleDelay, 2)));
    _maxGraves->SetText(fmt::format("{}: {}", PrettyPrint::ToLocalized("GRAVES"), config.Capacity));

    GameProgress* timer = RunningTimer();
    // For a timer with ShowAdsWithNoAds set, owning AllAdsRemoved hides the speed-up button.
    // Without that mark on the timer, the flag changes nothing here.
    const bool adIsSpent = timer != nullptr && timer->ShowAdsWithNoAds && _flags->Has(GameFlag::AllAdsRemoved);
    _completed->SetActive(_item->IsBought());
    _button->GetNode().SetActive(!_item->IsBought());
    _progressReduceButton->GetNode().SetActive(timer != nullptr && !adIsSpent);
    if (timer != nullptr) {
        RedrawSpeedUp(*timer);
    } else if (!_item->IsBought()) {
        RedrawOffer();
    }
}

void CemeteryWindowItem::RedrawOffer() {
    const RoomItemConfig& config = _item->Config();
    _button->SetText(PrettyPrint::ToLocalized("BUY"));
    _button->SetText(PriceLabel, SoftText(config.Price));
    _button->SetText(TimeLabel, PrettyPrint::ToTimeStr(config.BuildingTimer, 3, false));
    // The button stays pressable without enough money, because the press then leads to
    // PromptForSoft. Only its colour tells whether the price can be met.
    _button->SetInteractable(true);
    _button->SetColor(_game->IsEnoughCurrency(GameParamType::Soft, config.Price));
}

void CemeteryWindowItem::RedrawSpeedUp(GameProgress& timer) {
    // Has to be set before OnUpdateTimer is called below, which reads it without a null check.
    // Clear also needs it to find the timer again.
    _buildingProgress = &timer;
    timer.UpdatedEvent.AddOnce({this, &CemeteryWindowItem::OnUpdateTimer});
    // The plot subscribed first, so it is bought by the time that the row is redrawn.
    timer.CompletedEvent.AddOnce({this, &CemeteryWindowItem::Redraw});

    _speedUp.Redraw(*_progressReduceButton, timer, AdPlacement::CemeteryWindow);
    _button->SetText(PrettyPrint::ToLocalized("SPEEDUP"));
    // Fills in the price and the time at once, without waiting for the timer's next update.
    OnUpdateTimer();
}

void CemeteryWindowItem::OnUpdateTimer() {
    const float left = _buildingProgress->LeftValue();
    // The price follows the time left, so it is worked out again on every update, and with it
    // whether the player can pay.
    const int price = _hard->GetPriceForTime(left);
    _button->SetInteractable(_hard->IsEnough(static_cast<float>(price)));
    if (_button->Interactable()) {
        _button->SetHardColor();
    }
    _button->SetText(PriceLabel, fmt::format("<sprite name=Hard>{}", price));
    _button->SetText(TimeLabel, PrettyPrint::ToTimeStr(left, 2));
}

void CemeteryWindowItem::Clear() {
    if (_buildingProgress != nullptr) {
        _buildingProgress->UpdatedEvent -= {this, &CemeteryWindowItem::OnUpdateTimer};
        _buildingProgress->CompletedEvent -= {this, &CemeteryWindowItem::Redraw};
    }
    _buildingProgress = nullptr;
}

void CemeteryWindowItem::OnPressedButton() {
    // The row relies on its CompletedEvent subscription to be redrawn after a paid finish. When
    // StartBuilding returns null, nothing has changed and the row is left as it is.
    if (GameProgress* timer = RunningTimer()) {
        _speedUp.FinishForHard(*timer, SpendCurrencyPlace::BuySkipTime, SpendCurrencyItem::Cemetery);
    } else if (!_game->IsEnoughCurrency(GameParamType::Soft, _item->Config().Price)) {
        PromptForSoft();
    } else if (_item->StartBuilding() != nullptr) {
        Redraw();
    }
}

void CemeteryWindowItem::OnPressedAdButton() {
    _speedUp.WatchAd(AdPlacement::CemeteryWindow, SpendCurrencyPlace::CemeteryWindow,
                     {this, &CemeteryWindowItem::OnAdCompleted});
}

void CemeteryWindowItem::OnAdCompleted(bool success) {
    // The timer is looked up when the ad ends, not when it starts, because construction may have
    // finished in between; the argument can then be null.
    if (_speedUp.ReduceForAd(success, RunningTimer(), true)) {
        Redraw();
    }
}

} // namespace qa
