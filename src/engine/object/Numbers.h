#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qa {

/// The nearest whole number; a half goes to the even neighbour.
float RoundHalfEven(float value);
double RoundHalfEven(double value);

/// Truncates toward zero. What does not fit (infinities and NaN too) becomes the smallest integer.
int ToInt(double value);
std::int64_t ToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The shortest text that reads back as the same number, whatever the locale.
std::string PrintNumber(float value);
std::string PrintNumber(double value);

/// The whole text as a number, whatever the locale; spaces around it and a leading plus are allowed.
/// Nothing for a number that does not fit or is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace qa
