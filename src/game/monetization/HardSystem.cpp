/*
 * Turns waiting time into a price in hard currency, and passes checks, spending and gains on to
 * GameSystem without keeping a balance.
 */
#include "game/monetization/HardSystem.h"

#include "engine/object/Numbers.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

namespace {

constexpr float SecondsPerMinute = 60;

} // namespace

int HardSystem::GetPriceForTime(float seconds) const {
    const float price = _balance->DefaultBalance().PriceHardPerMinute * seconds / SecondsPerMinute;
    // At a rate of 2 a minute, 90 seconds cost 3; 10 seconds come to 0.33 and cost 1.
    return price < 1 ? 1 : ToInt(price);
}

bool HardSystem::IsEnough(float amount) const {
    return _game->IsEnoughCurrency(GameParamType::Hard, amount);
}

void HardSystem::SpendHard(float amount, SpendCurrencyPlace place, SpendCurrencyItem item) {
    if (IsEnough(amount)) {
        _game->SpendCurrency(GameParamType::Hard, amount, place, item);
    }
}

void HardSystem::AddHard(float amount, GetCurrencyPlace place) {
    _game->AddCurrency(GameParamType::Hard, amount, place);
}

} // namespace qa
