/*
 * Shortens a running `GameProgress` for gems or for an ad, and feeds its buttons with the time
 * left and the price for it. Gems finish the timer through `PriceOrAd::Pay`; an ad takes off a
 * fixed `ReduceImprovementTime`, which the caller applies with `ReduceForAd` once `WatchAd` has
 * reported.
 */
#include "game/monetization/ads/TimerSpeedUp.h"

#include "game/core/flags/GameFlags.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

void TimerSpeedUp::Redraw(ProgressReduceButton& buttons, const GameProgress& timer, AdPlacement placement) const {
    const float left = timer.LeftValue();
    buttons.RedrawButtons(PrettyPrint::ToTimeStr(left), _ads->GetTickets(), _hard->GetPriceForTime(left),
                          _balance->DefaultBalance().ReduceImprovementTime, !_flags->Has(GameFlag::AllAdsRemoved),
                          placement);
}

void TimerSpeedUp::UpdateProgress(ProgressReduceButton& buttons, const GameProgress& timer) const {
    buttons.UpdateProgress(PrettyPrint::ToTimeStr(timer.LeftValue()), _hard->GetPriceForTime(timer.LeftValue()));
}

void TimerSpeedUp::RunOut(GameProgress& timer) {
    // Changes the timer by all that is left, so 90 remaining means a change of 90.
    timer.Change(timer.LeftValue());
}

bool TimerSpeedUp::FinishForHard(GameProgress& timer, SpendCurrencyPlace place, SpendCurrencyItem item) const {
    // The price is fixed before `Pay` runs the timer out, since it depends on the time left.
    const GemPrice price{static_cast<float>(_hard->GetPriceForTime(timer.LeftValue())), place, item};
    if (!_offer.Pay(price, {&timer, [&timer] { RunOut(timer); }})) {
        return false;
    }
    BaseWindow::PlaySound(GameSoundType::Purchase);
    return true;
}

void TimerSpeedUp::WatchAd(AdPlacement placement, SpendCurrencyPlace place, const Delegate<bool>& completed) const {
    // `earned` stays empty, so `completed` supplies the owner and hears success and failure alike.
    _offer.Watch(placement, place, {}, completed);
}

bool TimerSpeedUp::ReduceForAd(bool earned, GameProgress* timer, bool mayBeFree) const {
    if (!earned || timer == nullptr) {
        return false;
    }
    if (mayBeFree && _flags->Has(GameFlag::AllAdsRemoved)) {
        timer->ShowAdsWithNoAds = true;
    }
    // The building may have been finished while the ad ran.
    if (timer->IsActive()) {
        timer->Change(_balance->DefaultBalance().ReduceImprovementTime);
    }
    // True even when the timer had already ended and nothing was taken off.
    return true;
}

} // namespace qa
