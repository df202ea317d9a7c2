#pragma once

#include "engine/object/Inject.h"
#include "game/data/types/GameParamType.h"

namespace qa {

class GameBalanceConfigs;
struct ProgressionConfig;

/// The formulas that turn a base value of the balance and a level into a price, an income or a cycle time.
class MathSystem {
public:
    /// The value of `type` at `level`, or at the one after it; 0 for a type that has no formula.
    float GetValue(GameParamType type, int level, float value, bool nextLevel = false) const;

    /// Keeps two significant digits.
    static float GetRoundedValue(double value);
    /// Keeps `countChar` decimal places.
    static float GetViewRoundedValue(float value, int countChar);

private:
    const ProgressionConfig* FindRow(GameParamType key) const;
    /// The row's `Value`; 1 without the row.
    float Coefficient(GameParamType key) const;
    double Grow(float value, GameParamType friction, int level) const;
    float Price(float value, GameParamType friction, int level) const;
    float StaffPrice(GameParamType friction, int level) const;
    float CycleDelay(float value, GameParamType key, int level) const;
    float Income(float value, int level) const;

    Inject<GameBalanceConfigs> _balance;
};

} // namespace qa
