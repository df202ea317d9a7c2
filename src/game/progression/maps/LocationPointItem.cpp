/*
 * Shows one map point in one of three states, for sale, being built or bought, and passes the
 * player's presses on to it. Init wires the buttons once; RedrawPoint then binds a point and
 * subscribes to its timers, and Clear unsubscribes. Redraw picks the state and calls the drawing
 * method for it, while timer updates call just the part that changed. A press acts on the point
 * and redraws, except for a skip paid in hard currency, which finishes the building through a
 * callback.
 */
#include "game/progression/maps/LocationPointItem.h"

#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/map/MapEventPointView.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/collections/CollectionUI.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(LocationPointItem);

namespace {

// Index of the text on the unlock button that holds the price.
constexpr int PriceLabel = 1;

/// Each location may name its points; without its own name, a point has the one that all locations share.
std::string TitleToken(const MapEventPointView& point) {
    // Point 3 in region 2 first tries "LOCATION_POINT_3_LOCATION_2" and falls back to
    // "LOCATION_POINT_3" when the localization has no such key.
    const std::string shared = fmt::format("LOCATION_POINT_{}", point.Id());
    const std::string own = fmt::format("{}_LOCATION_{}", shared, point.Config()->Region);
    return Resolve<Localization>().Has(own) ? own : shared;
}

} // namespace

void LocationPointItem::Describe(Fields& fields) {
    fields.Required("title", _title);
    fields.Required("pointImage", _pointImage);
    fields.Required("newPointContainer", _newPointContainer);
    fields.Required("unlockButton", _unlockButton);
    fields.Required("collectionRewardContainer", _collectionRewardContainer);
    fields.Required("collectionRewardImage", _collectionRewardImage);
    fields.Required("progressContainer", _progressContainer);
    fields.Required("buildingFill", _buildingFill);
    fields.Required("buildingText", _buildingText);
    fields.Required("skipButtons", _skipButtons);
    fields.Required("pointInfoContainer", _pointInfoContainer);
    fields.Required("countText", _countText);
    fields.Required("timeText", _timeText);
    fields.Required("slider", _slider);
    fields.Required("fixedVersionButton", _fixedVersionButton);
}

void LocationPointItem::Validate() const {
    BaseUIView::Validate();
    // Checked here because Init and OnUpdateBuildingProgress use the hard button without a null
    // check.
    if (_skipButtons->HardButton() == nullptr) {
        throw ContentError(Source(), "the 'skipButtons' of a point need a 'hardButton'");
    }
}

void LocationPointItem::Init() {
    _unlockButton->SetCallback({this, &LocationPointItem::OnPressedUnlockButton});
    _skipButtons->GetAdWatchButton().SetCallback({this, &LocationPointItem::OnPressedAdSkipButton});
    _skipButtons->HardButton()->SetCallback({this, &LocationPointItem::OnPressedHardSkipButton});
    _fixedVersionButton->SetCallback({this, &LocationPointItem::OnPressedFixedVersionButton});
    // Not a required field but looked up in the children, so it may be null and each later use has
    // to check it.
    _collectionUI = GetNode().FindInChildren<CollectionUI>(Inactive::Include);
}

void LocationPointItem::RedrawPoint(MapEventPointView& point) {
    // Must come first: FindReward, Redraw and the handlers subscribed below all read the point
    // from here.
    _pointView = &point;
    if (_collectionUI != nullptr) {
        const CollectionItemConfig* reward = FindReward();
        _collectionUI->GetNode().SetActive(reward != nullptr);
        if (reward != nullptr) {
            _collectionUI->Init(*reward);
        }
    }
    // These four subscriptions are matched one by one in Clear. One added here needs its
    // counterpart there, or the old point would go on calling an item that has moved on.
    point.CycleDelay()->UpdatedEvent.AddOnce({this, &LocationPointItem::OnUpdateCycle});
    point.Capacity()->UpdatedEvent.AddOnce({this, &LocationPointItem::OnUpdateCapacity});
    point.Timer()->UpdatedEvent.AddOnce({this, &LocationPointItem::OnUpdateBuildingProgress});
    // Completion needs a full Redraw, because the state itself changes; an update of the same
    // timer just refreshes the progress shown.
    point.Timer()->CompletedEvent.AddOnce({this, &LocationPointItem::Redraw});
    _title->SetText(PrettyPrint::ToLocalized(TitleToken(point)));
    _pointImage->SetSprite(Resolve<GameResources>().GetMapEventPointIconSprite(fmt::format("location{}", point.Id())));
    Redraw();
}

void LocationPointItem::Clear() {
    // LocationsWindow clears all its items on closing, including those that were never given a
    // point.
    if (!_pointView) {
        return;
    }
    _pointView->CycleDelay()->UpdatedEvent -= {this, &LocationPointItem::OnUpdateCycle};
    _pointView->Capacity()->UpdatedEvent -= {this, &LocationPointItem::OnUpdateCapacity};
    _pointView->Timer()->UpdatedEvent -= {this, &LocationPointItem::OnUpdateBuildingProgress};
    _pointView->Timer()->CompletedEvent -= {this, &LocationPointItem::Redraw};
    if (_collectionUI != nullptr) {
        _collectionUI->Clear();
    }
}

BaseButton* LocationPointItem::GetTutorialButton() const {
    return _pointView && _pointView->IsBought() ? _fixedVersionButton : _unlockButton;
}

const CollectionItemConfig* LocationPointItem::FindReward() const {
    const MapEventPointConfig& point = *_pointView->Config();
    const std::vector<CollectionItemConfig>& rows = _balance->DefaultBalance().Collections;
    // Both ids have to match, since the point id alone does not tell one region from another.
    const auto found = std::ranges::find_if(
        rows, [&](const CollectionItemConfig& row) { return row.Id == point.Id && row.Region == point.Region; });
    // Points into the balance table itself, so rows has to stay a reference; with a local copy the
    // result would dangle.
    return found != rows.end() ? &*found : nullptr;
}

bool LocationPointItem::IsRewardMissing() const {
    const MapEventPointConfig& point = *_pointView->Config();
    return _pointView->IsBought() && !Resolve<CollectionFactory>().IsHaveItem(point.Id, point.Region);
}

void LocationPointItem::Redraw() {
    const bool bought = _pointView->IsBought();
    // Bought wins over a running timer, so exactly one of the three containers is switched on. For
    // example, not bought with an active timer shows the progress, and not bought with an idle one
    // shows the offer.
    const bool building = !bought && _pointView->Timer()->IsActive();
    _pointInfoContainer->SetActive(bought);
    _progressContainer->SetActive(building);
    _newPointContainer->SetActive(!bought && !building);
    _fixedVersionButton->GetNode().SetActive(IsRewardMissing());
    if (bought) {
        OnUpdateCapacity();
    } else if (building) {
        OnUpdateBuildingProgress();
    } else {
        RedrawOffer();
    }
}

void LocationPointItem::RedrawOffer() {
    _unlockButton->SetText(PriceLabel, "<sprite name=Corpses>" + PrintNumber(_pointView->Config()->Price));
    // Only the colour follows CanBuy; OnPressedUnlockButton checks it again and tells the player
    // when the point is locked.
    _unlockButton->SetColor(_pointView->CanBuy());
    const CollectionItemConfig* reward = FindReward();
    _collectionRewardContainer->SetActive(reward != nullptr);
    if (reward != nullptr) {
        _collectionRewardImage->SetSprite(Resolve<GameResources>().GetAvatarSprite(ToUpper(reward->Token), true));
    }
}

void LocationPointItem::OnUpdateCycle() {
    const GameProgress& cycle = *_pointView->CycleDelay();
    const GameProgress& capacity = *_pointView->Capacity();
    // A running cycle counts only while there is capacity left. With 0 left the slider is emptied
    // and the time is hidden, even if the cycle is still active.
    const bool yields = cycle.IsActive() && capacity.LeftValue() > 0;
    _slider->SetFillAmount(yields ? cycle.ProgressValue() : 0);
    _timeText->GetNode().SetActive(yields);
    _timeText->SetText(fmt::format("{}: {}", PrettyPrint::ToLocalized("TIME_TO_CORPSE"),
                                   PrettyPrint::ToTimeStr(cycle.LeftValue(), 3, false)));
}

void LocationPointItem::OnUpdateCapacity() {
    const GameProgress& capacity = *_pointView->Capacity();
    _countText->SetText(fmt::format("{}: {}/{}", PrettyPrint::ToLocalized("CORPSES"),
                                    PrintNumber(capacity.CurrentValue()), PrintNumber(capacity.TargetValue())));
    // Capacity decides whether the cycle yields anything, so the slider and the time are refreshed
    // too. Redraw relies on this to draw the whole bought state with one call.
    OnUpdateCycle();
}

void LocationPointItem::OnUpdateBuildingProgress() {
    const GameProgress& timer = *_pointView->Timer();
    const std::string timeLeft = PrettyPrint::ToTimeStr(timer.LeftValue(), 2, false);
    // The price is worked out from the time left, so it is renewed with each update, along with
    // whether the player has enough for the hard button.
    const int price = _hard->GetPriceForTime(timer.LeftValue());
    _buildingFill->SetFillAmount(timer.ProgressValue());
    _buildingText->SetText(timeLeft);
    _skipButtons->RedrawButtons(timeLeft, _ads->GetTickets(), price, _balance->DefaultBalance().ReduceImprovementTime,
                                !Resolve<GameFlags>().Has(GameFlag::AllAdsRemoved),
                                AdPlacement::ReduceLocationBuilding);
    _skipButtons->HardButton()->SetInteractable(_hard->IsEnough(static_cast<float>(price)));
}

void LocationPointItem::OnPressedUnlockButton() {
    // A point with a building time of 0 needs no worker and is bought directly; any other goes
    // through Unlock.
    const bool needsBuilder = _pointView->Config()->BuildingTime > 0;
    // Tested before CanBuy, so a player who lacks both a worker and the means to buy gets the
    // workers prompt, not the locked message.
    if (needsBuilder && !Resolve<GameSystem>().IsEnoughCurrency(GameParamType::Workers, 1)) {
        PromptForWorkers();
        return;
    }
    if (!_pointView->CanBuy()) {
        _uiFactory->SpawnLockedMessage();
        return;
    }
    if (needsBuilder) {
        _pointView->Unlock();
    } else {
        _pointView->Buy();
    }
    Redraw();
}

void LocationPointItem::OnPressedHardSkipButton() {
    GameProgress& timer = *_pointView->Timer();
    // The building may have ended by the time the press arrives, and then there is nothing left to
    // pay for.
    if (!timer.IsActive()) {
        return;
    }
    // Priced from the time left at the press, not from the figure last drawn on the button.
    const GemPrice price{static_cast<float>(_hard->GetPriceForTime(timer.LeftValue())),
                         SpendCurrencyPlace::ReduceLocationBuilding, SpendCurrencyItem::LocationsWindow};
    // The callback holds its own copy of the handle, so a payment that completes after this item
    // was given another point still finishes the one it was made for.
    _offer.Pay(price,
               {&timer,
                [point = _pointView] {
                    if (point) {
                        point->FinishBuilding();
                    }
                }},
               {this, [this] { _offer.SayNotEnough(); }});
}

void LocationPointItem::OnPressedAdSkipButton() {
    _offer.Watch(AdPlacement::ReduceLocationBuilding, SpendCurrencyPlace::LocationsWindow, {},
                 {this, &LocationPointItem::OnAdCompleted});
}

void LocationPointItem::OnAdCompleted(bool success) {
    // The ad ends some time after the press, so the point may be gone or already built by then; in
    // either case the timer is left alone.
    if (success && _pointView && _pointView->Timer()->IsActive()) {
        _speedUp.ReduceForAd(true, _pointView->Timer());
        Redraw();
    }
}

void LocationPointItem::OnPressedFixedVersionButton() {
    // Tested again at the press, so that the point is bought again only while its collection item
    // is still missing.
    if (IsRewardMissing()) {
        _pointView->ReBuy();
        Redraw();
    }
}

} // namespace qa
