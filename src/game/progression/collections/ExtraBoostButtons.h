#pragma once

#include <string>
#include <string_view>

#include "engine/object/Delegate.h"
#include "game/core/state/CurrencyPlaces.h"

namespace qa {

class AdWatchButton;
class BaseButton;
class Boost;

/// The two buttons that rent a collection item's extra boost, in the collections window and the item's own.
namespace ExtraBoostButtons {

/// A running boost may be renewed once fewer seconds than this are left of it.
inline constexpr float RenewalSeconds = 900;

bool IsRenewable(const Boost& boost);
/// What a collection item's boost gives, as a figure and an icon: "-25%" and the clock. Empty for another kind.
std::string Figure(const Boost& boost);
/// The seconds left while it runs, else its whole length.
float TimeShown(const Boost& boost);
/// Labels both with the token, prices the hard one and lets it be pressed when the gems are there.
void Draw(AdWatchButton& ad, BaseButton& hard, std::string_view token, bool showAdIcon, bool allowed);

/// The hard button: with enough gems charges the boost's price and then does `run`, in one save.
void BuyForGems(const Delegate<>& run);
/// The ad button: asks for the boost's ad, counting a ticket at `place`; `completed` hears how it went.
void WatchAd(SpendCurrencyPlace place, const Delegate<bool>& completed);

} // namespace ExtraBoostButtons

} // namespace qa
