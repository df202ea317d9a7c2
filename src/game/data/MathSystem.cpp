/*
 * Computes level-dependent numbers from a base value and the progression rows of the balance.
 * `GetValue` picks the formula; prices and incomes share `Grow` for the exponential part, while
 * cycle times follow a curve of their own. Rows are looked up anew on each call and nothing is
 * stored, so results follow whatever `DefaultBalance` returns at that moment. A missing row is no
 * error: some formulas then use a factor of 1, others return 0.
 */
#include "game/data/MathSystem.h"

#include <cmath>

#include "engine/object/Numbers.h"
#include "game/data/CollectionExtensions.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

namespace {

constexpr float SeatsAtAnyLevel = 100;
/// Cycle times are kept to hundredths of a second.
constexpr float CycleStepsPerSecond = 100;
/// From ten digits on, a price is rounded to multiples of this, however long it gets.
constexpr double CoarsestPriceStep = 1e8;

} // namespace

// Staff prices ignore `value` and start from their row's `BaseValue`; the seat count ignores both
// `value` and the level.
float MathSystem::GetValue(GameParamType type, int level, float value, bool nextLevel) const {
    const int wanted = nextLevel ? level + 1 : level;
    switch (type) {
        case GameParamType::Price:
            return Price(value, GameParamType::PriceFriction, wanted);
        case GameParamType::MorticianHirePrice:
            return StaffPrice(GameParamType::PriceMorticianHireFriction, wanted);
        case GameParamType::MorticianTrainPrice:
            return StaffPrice(GameParamType::PriceMorticianTrainFriction, wanted);
        case GameParamType::CycleDelay:
        case GameParamType::MorticianCycle:
            return CycleDelay(value, type, wanted);
        case GameParamType::Income:
            return Income(value, wanted);
        case GameParamType::Seats:
            return SeatsAtAnyLevel;
        default:
            return 0;
    }
}

float MathSystem::GetRoundedValue(double value) {
    // A minus sign takes the place of one of the two digits.
    const double limit = value < 0 ? 10 : 100;
    double step = 1;
    // 1234 stops at a step of 100 and becomes 1200; -1234 goes on to a step of 1000 and becomes
    // -1000.
    while (step < CoarsestPriceStep && std::abs(value) >= step * limit) {
        step *= 10;
    }
    return static_cast<float>(step) * static_cast<float>(RoundHalfEven(value / step));
}

float MathSystem::GetViewRoundedValue(float value, int countChar) {
    const double scale = std::pow(10.0, countChar);
    return static_cast<float>(RoundHalfEven(value * scale) / scale);
}

const ProgressionConfig* MathSystem::FindRow(GameParamType key) const {
    return FindBy(_balance->DefaultBalance().Progressions, &ProgressionConfig::ParamType, key);
}

float MathSystem::Coefficient(GameParamType key) const {
    const ProgressionConfig* row = FindRow(key);
    return row != nullptr ? row->Value : 1;
}

// The result is value * friction ^ (BaseFriction * level), rounded to a whole number: 100 with a
// friction of 1.2, a `BaseFriction` of 1 and level 2 gives 144, which `Price` then rounds to 140.
double MathSystem::Grow(float value, GameParamType friction, int level) const {
    const float exponent = Coefficient(GameParamType::BaseFriction) * static_cast<float>(level);
    return RoundHalfEven(value * std::pow(double{Coefficient(friction)}, double{exponent}));
}

float MathSystem::Price(float value, GameParamType friction, int level) const {
    // Level 0 is the base price as written, without rounding.
    return level == 0 ? value : GetRoundedValue(Grow(value, friction, level));
}

float MathSystem::StaffPrice(GameParamType friction, int level) const {
    const ProgressionConfig* row = FindRow(friction);
    return Price(row != nullptr ? static_cast<float>(row->BaseValue) : 1, friction, level);
}

float MathSystem::CycleDelay(float value, GameParamType key, int level) const {
    const ProgressionConfig* row = FindRow(key);
    if (row == nullptr) {
        return 0;
    }
    if (level < 2) {
        return RoundHalfEven(value * CycleStepsPerSecond) / CycleStepsPerSecond;
    }
    // The row's `Value` is the base and also scales the exponent: 0.5 at level 2 gives 0.5 ^ 1, so
    // a cycle of 4 seconds takes 2.
    const double factor = std::pow(double{row->Value}, double{row->Value * static_cast<float>(level)});
    return static_cast<float>(RoundHalfEven(value * factor * CycleStepsPerSecond)) / CycleStepsPerSecond;
}

float MathSystem::Income(float value, int level) const {
    // This row only has to exist; the growth itself comes from `IncomeFriction`.
    if (FindRow(GameParamType::Income) == nullptr) {
        return 0;
    }
    return level == 1 ? RoundHalfEven(value) : static_cast<float>(Grow(value, GameParamType::IncomeFriction, level));
}

} // namespace qa
