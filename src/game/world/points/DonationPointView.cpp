/*
 * Gathers donations in a progress timer and pays them out on a tap. AddCash raises the timer's
 * value by no more than is left to its target and shows the sum in a popup. Touch takes the whole
 * value out, credits it as soft currency and hides the popup, which is also hidden when the level
 * goes.
 */
#include "game/world/points/DonationPointView.h"

#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/scene/Node.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/data/GameSoundType.h"
#include "game/data/IAds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/feedback/CollectPopup.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

QA_COMPONENT(DonationPointView);

DonationPointView::DonationPointView() {
    _type = MapPoints::Type::PayParking;
    _roomType = RoomType::FuneralVisitorParking;
}

void DonationPointView::Init() {
    ClickableEventView::Init();
    _collectPopupPoint = Find(GetNode(), MapPoints::Type::CollectPopup);
}

void DonationPointView::OnDestroyLevel() {
    _collectPopup->GetNode().SetActive(false);
    ClickableEventView::OnDestroyLevel();
}

GameProgress& DonationPointView::Cash() const {
    return *Progresses->GetProgressGameSystem(GameParamType::ParkingClickableCash);
}

void DonationPointView::AddCash() {
    GameProgress& cash = Cash();
    // A timer that has completed no longer minds its target.
    const float donation = _calculation->GetIncomeByTime(_balance->DefaultBalance().ParkingPay);
    // With a limit of 100 and 90 inside, a donation of 25 adds 10. The inner max turns a negative
    // remainder into 0, so an overfull meter is not drained.
    cash.Change(std::min(donation, std::max(cash.LeftValue(), 0.0F)));

    // The meter itself serves as the anchor if it has no CollectPopup point.
    const Node& anchor = _collectPopupPoint != nullptr ? _collectPopupPoint->GetNode() : GetNode();
    _collectPopup->Activate(*this, anchor.Position(),
                            PrettyPrint::ToFormattedString(RoundHalfEven(cash.CurrentValue())) +
                                _gameSystem->GetIconText(GameParamType::Soft));
}

bool DonationPointView::Touch() {
    Resolve<IInterstitials>().StartInterstitial(AdPlacement::CollectRewardDonations);
    GameProgress& cash = Cash();
    const float amount = cash.CurrentValue();
    if (amount > 0) {
        cash.Change(-amount);
        _gameSystem->AddCurrency(GameParamType::Soft, amount, GetCurrencyPlace::Visitor);
        _uiFactory->SpawnResourceBubble(GameParamType::Soft, amount);
        _sounds->SoundEvent(GameSoundType::RewardReceive);
    }
    // This, the hiding of the popup and the tutorial event also follow a tap on an empty meter;
    // only the return value tells that nothing was collected.
    cash.Play();
    _collectPopup->GetNode().SetActive(false);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::CollectDonates);
    return amount > 0;
}

} // namespace qa
