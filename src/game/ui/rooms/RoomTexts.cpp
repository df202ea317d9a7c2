/*
 * Formats amounts, prices and times and picks a card's avatar, keeping no state and resolving the
 * game systems it needs at each call.
 */
#include "game/ui/rooms/RoomTexts.h"

#include "game/core/state/GameSystem.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/cards/CardUI.h"

namespace qa {

namespace {

// An income covers IncomeSeconds seconds, so this scales it to a minute: at 5 seconds, an income
// of 10 becomes 120.
constexpr float IncomesPerMinute = 60 / GameSystem::IncomeSeconds;
constexpr int TimeUnits = 3;

} // namespace

float PerMinute(float income) {
    return income * IncomesPerMinute;
}

std::string SoftText(float amount) {
    return Resolve<GameSystem>().GetIconText(GameParamType::Soft) + PrettyPrint::ToFormattedString(amount);
}

std::string SoftPriceText(float price) {
    // Only an exact zero reads as free; 0.5 still gets the icon and an amount.
    return price == 0 ? PrettyPrint::ToLocalized("FREE") : SoftText(price);
}

std::string ClockText(float seconds, bool printZeros) {
    return "<sprite name=CycleDelay>" + PrettyPrint::ToTimeStr(seconds, TimeUnits, printZeros);
}

Sprite AvatarOf(const CardUI* card) {
    return Resolve<GameResources>().GetAvatarSprite(card != nullptr ? card->Config().Name : "", true);
}

} // namespace qa
