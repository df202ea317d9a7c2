/*
 * Gives the caller's item either for gems or for a rewarded ad, with the item itself left to the
 * caller's delegates. `Pay` checks the balance, then runs purchase and charge inside one
 * `SaveBatch`; `Watch` folds two delegates into the one that `AdSystem::ShowReward` takes.
 */
#include "game/monetization/ads/PriceOrAd.h"

#include "game/core/events/AppEventProvider.h"
#include "game/core/state/GameSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"

namespace qa {

bool PriceOrAd::IsAffordable(float gems) const {
    return _hard->IsEnough(gems);
}

bool PriceOrAd::Pay(const GemPrice& price, const Delegate<>& bought, const Delegate<>& shortage,
                    const Delegate<>& paid) const {
    if (!IsAffordable(price.Amount)) {
        shortage();
        return false;
    }
    const auto charge = [&] {
        if (price.Charge == GemCharge::SpendHard) {
            _hard->SpendHard(price.Amount, price.Place, price.Item);
        } else {
            _game->SpendCurrency(GameParamType::Hard, price.Amount, price.Place, price.Item);
        }
    };
    // The gems and what they buy are kept in different files, and neither goes without the other.
    const SaveBatch batch(Resolve<SaveSystem>());
    // One of the two checks charges, never both: the order is charge, `bought`, `paid` when
    // `ChargedFirst` is set, and otherwise `bought`, charge, `paid`.
    if (price.ChargedFirst) {
        charge();
    }
    bought();
    if (!price.ChargedFirst) {
        charge();
    }
    paid();
    return true;
}

void PriceOrAd::Watch(AdPlacement placement, SpendCurrencyPlace place, const Delegate<>& earned,
                      const Delegate<bool>& completed, TicketUse ticket) const {
    // The joined delegate is tied to the owner of `earned`, or of `completed` when `earned` is
    // empty. With no owner the ad is still requested, but nobody is told.
    const Object* owner = earned ? earned.Owner() : completed.Owner();
    if (owner == nullptr) {
        _ads->ShowReward(placement, place, {}, ticket);
        return;
    }
    _ads->ShowReward(placement, place,
                     {owner,
                      [earned, completed](bool success) {
                          if (success) {
                              earned();
                          }
                          completed(success);
                      }},
                     ticket);
}

void PriceOrAd::SayNotEnough() const {
    _uiFactory->SpawnMessage(PrettyPrint::ToLocalized("HARD_NOT_ENOUGH"));
    _events->TriggerEvent(AppEventType::Tasks, GameEvents::NeedHard);
}

} // namespace qa
