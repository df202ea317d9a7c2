/*
 * Both ways of paying, gems and an ad, meet in `RunBoost`, which runs the boost and then calls
 * `OnRented`. A press goes nowhere unless the derived class agrees through `MayRent`.
 */
#include "game/progression/collections/ExtraBoostRent.h"

#include "engine/object/Object.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/ads/PriceOrAd.h"

namespace qa {

const Object& ExtraBoostRent::View() const {
    // A derived class must also be an `Object`, or this cast throws `std::bad_cast`.
    return dynamic_cast<const Object&>(*this);
}

void ExtraBoostRent::OnHardButtonPressed() {
    if (!MayRent(false)) {
        return;
    }
    const float price = Resolve<GameBalanceConfigs>().DefaultBalance().CollectionBoostPrice;
    const GemPrice gems{price, SpendCurrencyPlace::CollectionWindow, SpendCurrencyItem::Collection,
                        GemCharge::SpendHard, true};
    PriceOrAd().Pay(gems, {&View(), [this] { RunBoost(); }});
}

void ExtraBoostRent::OnAdButtonPressed() {
    if (MayRent(true)) {
        PriceOrAd().Watch(AdPlacement::CollectionExtraBoost, _adPlace, {},
                          {&View(), [this](bool success) { OnAdCompleted(success); }});
    }
}

void ExtraBoostRent::OnAdCompleted(bool success) {
    if (success) {
        RunBoost();
    }
}

void ExtraBoostRent::RunBoost() {
    // Asked for only now, not at the press, so the derived class must still know its boost when
    // the ad ends.
    if (const std::optional<int> boost = RentedBoost()) {
        _rentBoosts->RunIdBoost(*boost);
    }
    OnRented();
}

} // namespace qa
