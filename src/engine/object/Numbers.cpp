/*
 * Turns floating-point values into integers and numbers into text and back. The rounding functions
 * first make the value whole and then go through `Truncate`, which holds the one range check.
 * Printing and parsing share two templates over `to_chars` and `from_chars`, which ignore the
 * locale.
 */
#include "engine/object/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/object/Strings.h"

namespace qa {

namespace {

template <class Integer>
Integer Truncate(double value) {
    constexpr Integer Smallest = std::numeric_limits<Integer>::min();
    // A power of two, so exact as a double, whereas the largest 64-bit integer would round up. For
    // `int` it is 2147483648: 2147483647.9 becomes 2147483647, and 2147483648.0 becomes the
    // smallest integer. NaN fails both comparisons, so it never reaches the cast, which would be
    // undefined for it.
    constexpr double Limit = -static_cast<double>(Smallest);
    return value >= -Limit && value < Limit ? static_cast<Integer>(value) : Smallest;
}

template <class Number>
std::string Print(Number value) {
    // The shortest form of a double takes at most 24 characters.
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and is therefore rejected
    // instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // Rejects trailing characters, as in "12abc"; empty text already fails with an error code.
    const bool whole = result.ec == std::errc() && result.ptr == end;
    // `from_chars` reads "inf" and "nan" as floating-point values, so they are turned away here.
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

// Half to even is the rounding mode that a process starts with, and nothing here changes it.
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

int ToInt(double value) {
    return Truncate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

int RoundToInt(double value) {
    // 2.5 gives 2 and 3.5 gives 4.
    return ToInt(RoundHalfEven(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

std::string PrintNumber(float value) {
    // Printed as a float, 0.1F gives "0.1"; widened to double first, it would give
    // "0.10000000149011612".
    return Print(value);
}

std::string PrintNumber(double value) {
    return Print(value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

} // namespace qa
