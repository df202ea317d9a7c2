#pragma once

#include "engine/object/Inject.h"
#include "game/core/state/CurrencyPlaces.h"

namespace qa {

class GameBalanceConfigs;
class GameSystem;

/// Prices waiting time in hard currency, and spends that currency.
class HardSystem {
public:
    /// Rounded down, but at least 1.
    int GetPriceForTime(float seconds) const;
    bool IsEnough(float amount) const;
    /// Does nothing unless `IsEnough`.
    void SpendHard(float amount, SpendCurrencyPlace place, SpendCurrencyItem item);
    void AddHard(float amount, GetCurrencyPlace place);

private:
    Inject<GameBalanceConfigs> _balance;
    Inject<GameSystem> _game;
};

} // namespace qa
