#pragma once

#include <string>
#include <string_view>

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

} // namespace ExtraBoostButtons

} // namespace qa
