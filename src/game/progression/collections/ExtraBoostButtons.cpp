/*
 * Builds the texts and button states for renting a boost, as free functions that keep nothing
 * between calls. `Draw` reads the price, the gems and the tickets anew each time, so a caller has
 * to repeat it after one of them changes.
 */
#include "game/progression/collections/ExtraBoostButtons.h"

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "game/core/boosts/Boost.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/ui/framework/buttons/AdWatchButton.h"

namespace qa::ExtraBoostButtons {

bool IsRenewable(const Boost& boost) {
    // The bound itself is excluded: with 900 seconds left the boost is not renewable yet, with 899
    // it is.
    return boost.LeftDuration() < RenewalSeconds;
}

std::string Figure(const Boost& boost) {
    // The sign is put in front by each case: minus for a delay, plus for income and speed.
    const std::string percent = PrettyPrint::ToPercentageString(boost.Config().K, true);
    switch (boost.Config().ParamType) {
        case GameParamType::CycleDelay:
            return fmt::format("-{}<sprite name=CycleDelay>", percent);
        case GameParamType::Income:
            return fmt::format("+{}{}", percent, Resolve<GameSystem>().GetIconText(GameParamType::Soft));
        case GameParamType::MoveSpeed:
            return fmt::format("+{}<sprite name=MoveSpeed>", percent);
        default:
            return {};
    }
}

float TimeShown(const Boost& boost) {
    return boost.IsActive() ? boost.LeftDuration() : boost.Config().Duration;
}

void Draw(AdWatchButton& ad, BaseButton& hard, std::string_view token, bool showAdIcon, bool allowed) {
    const float price = Resolve<GameBalanceConfigs>().DefaultBalance().CollectionBoostPrice;
    const std::string label = PrettyPrint::ToLocalized(token);
    hard.SetText(fmt::format("<sprite name=Hard>{} {}", PrintNumber(price), label));
    // `allowed` holds back both buttons, but the price holds back only this one, so the ad stays
    // open to a player short of gems.
    hard.SetInteractable(allowed && Resolve<HardSystem>().IsEnough(price));
    ad.ShowAdOffer(Resolve<AdSystem>().GetTickets(), label, AdPlacement::CollectionExtraBoost, showAdIcon);
    ad.SetInteractable(allowed);
}

} // namespace qa::ExtraBoostButtons
