// What a purchase grants.

#include <array>

#include "game/core/state/GameSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/OfferRows.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"

namespace qa {

namespace {

/// A restore gives back what lasts, never what is spent.
bool IsSpendable(GameParamType type) {
    // Each of these is a balance the player uses up. A type missing from the list counts as
    // lasting, so a restore grants it again.
    static constexpr std::array Spendable{GameParamType::Soft,     GameParamType::Hard,
                                          GameParamType::Tokens,   GameParamType::AdTickets,
                                          GameParamType::Corpses,  GameParamType::EventSkillTokens,
                                          GameParamType::SoftTime, GameParamType::HardX2First};
    return std::ranges::find(Spendable, type) != Spendable.end();
}

} // namespace

// An offer of `Hard` and `NoAds` pays both when bought, but only `NoAds` when `isResetPurchase` is
// set.
void InAppSystem::ClaimRewards(const OfferConfig& offer, bool isResetPurchase) {
    if (offer.IsRefactoring) {
        // The offer may have no card, so null is skipped. The count goes to 0 on a restore too.
        if (StoreOffer* view = _offers->GetOfferById(offer.Id)) {
            view->SetCount(0);
        }
        float corpses = 0;
        for (const Reward& reward : offer.Rewards) {
            if (isResetPurchase && IsSpendable(reward.Type)) {
                continue;
            }
            // Held back until the loop ends and then granted once: rows of 10 and 25 pay 25, not
            // 35. A restore never gets here, so `corpses` stays 0 and the grant below is skipped.
            if (reward.Type == GameParamType::Corpses) {
                // Only the last of them counts.
                corpses = reward.Amount;
                continue;
            }
            _game->ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::Store, reward.Id, false);
        }
        if (corpses > 0) {
            _game->ClaimReward(GameParamType::Corpses, corpses, GetCurrencyPlace::Store, 0, false);
        }
    } else if (offer.Id == OfferIds::FreeHard && !isResetPurchase) {
        // This amount comes from the row's `Value`, not from its `Rewards`.
        _game->ClaimReward(GameParamType::HardX2First, offer.Value, GetCurrencyPlace::Store, 0, false);
    }
    // Rows of any other kind are paid by whoever asked for them.
}

void InAppSystem::ClaimRewards(const TimeOfferConfig& offer, bool isResetPurchase) {
    // The factory is told before any reward is granted, and on a restore as well.
    Resolve<TimeOffersFactory>().OnPurchased(offer.TimeOfferId);
    for (const Reward& reward : offer.Rewards) {
        if (!isResetPurchase || !IsSpendable(reward.Type)) {
            _game->ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::TimeOffers, reward.Id, false);
        }
    }
}

} // namespace qa
