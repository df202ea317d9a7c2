/*
 * Builds the player's texts from tokens, numbers and time spans. The constructor looks up the
 * thousands suffixes and the time units once and keeps them, while plain tokens go to the table on
 * each call. The shortened number texts split a value into a mantissa and a power of 1000, print
 * the mantissa and append the suffix of that power. Calls that need a kept text or the table
 * resolve the bound instance, so one must be bound before they run.
 */
#include "game/data/text/PrettyPrint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/object/Inject.h"
#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/data/text/Localization.h"

namespace qa {

namespace {

constexpr double Thousand = 1000;
constexpr int DigitsPerGroup = 3;
/// A number with a suffix is padded to this many characters, so that a counter does not jitter.
constexpr std::size_t PaddedLength = 4;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 60 * SecondsPerMinute;
constexpr int SecondsPerDay = 24 * SecondsPerHour;

/// `mantissa` times 1000 to the power of `thousands`.
struct ShortNumber {
    double mantissa = 0;
    int thousands = 0;
};

// 1234567 gives a mantissa of 1.234567 and 2 thousands. A negative value never meets the loop's
// condition and comes back whole with 0 thousands. Infinity would keep the loop going for ever,
// hence the finite check.
ShortNumber Shorten(double value) {
    double divisor = 1;
    int thousands = 0;
    while (std::isfinite(value) && divisor * Thousand <= value) {
        divisor *= Thousand;
        ++thousands;
    }
    return {value / divisor, thousands};
}

/// At most two decimals, halves away from zero, no trailing zeros.
std::string PrintDecimals(double value) {
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    // A decimal half such as 1.005 is stored a hair too low.
    constexpr double Nudge = 1 + 4 * std::numeric_limits<double>::epsilon();
    // In doubles 1.005 * 100 is just under 100.5 and would round to 100; nudged, it rounds to 101
    // and prints "1.01".
    const double hundredths = std::round(value * 100 * Nudge);
    // Catching zero here also keeps -0.001 from printing as "-0".
    if (hundredths == 0 || std::isnan(hundredths)) {
        return "0";
    }
    std::string text = fmt::format("{:.2f}", hundredths / 100);
    // The text has a point at this stage, so the trimming stops there: "10.00" becomes "10." and
    // then "10", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

// "1" becomes "1.00" and "12" becomes "12.0". "123" stays, since a point alone would fill the
// fourth place.
std::string Pad(std::string text) {
    if (text.size() + 1 < PaddedLength && text.find('.') == std::string::npos) {
        text += '.';
    }
    if (text.size() < PaddedLength && text.find('.') != std::string::npos) {
        text.resize(PaddedLength, '0');
    }
    return text;
}

} // namespace

PrettyPrint::PrettyPrint(const Localization& localization)
    : _localization(&localization),
      _localizedDD(localization.Get("DD")),
      _localizedHH(localization.Get("HH")),
      _localizedMM(localization.Get("MM")),
      _localizedSS(localization.Get("SS")) {
    // Reads "exp3", "exp6" and on until a token comes back unchanged, which means that the table
    // lacks it. A gap in the rows therefore hides the suffixes after it. Index 0 holds the suffix
    // for 1000.
    for (int power = DigitsPerGroup;; power += DigitsPerGroup) {
        const std::string token = fmt::format("exp{}", power);
        std::string suffix = localization.Get(token);
        if (suffix == token) {
            break;
        }
        _localizedPrefixes.push_back(std::move(suffix));
    }
}

std::string PrettyPrint::ToLocalized(std::string_view token) {
    return Resolve<PrettyPrint>()._localization->Get(token);
}

std::string PrettyPrint::Fill(std::string_view token, fmt::format_args values) {
    std::string text = ToLocalized(token);
    try {
        // fmt throws when the text has a malformed placeholder or asks for more values than it
        // got. The player then sees the text unfilled.
        return fmt::vformat(text, values);
    } catch (const std::runtime_error& error) {
        Log::Error("The text of {} cannot be filled in: {}", token, error.what());
        return text;
    }
}

std::string PrettyPrint::ToFormattedString(double value) {
    const auto [mantissa, thousands] = Shorten(value);
    return thousands == 0 ? PrintDecimals(mantissa) : Pad(PrintDecimals(mantissa)) + Suffix(thousands);
}

std::string PrettyPrint::ToFormattedRoundedString(double value) {
    const auto [mantissa, thousands] = Shorten(value);
    return PrintDecimals(std::trunc(mantissa)) + (thousands == 0 ? "" : Suffix(thousands));
}

std::string PrettyPrint::ToFormattedStringToSpace(double value, std::string_view separator) {
    if (!std::isfinite(value)) {
        return PrintDecimals(value);
    }
    const double whole = std::round(value);
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Goes from the right, so that earlier insertions don't shift later places: "1200000" becomes
    // "1200.000", then "1.200.000". Stopping at 0 avoids a leading separator.
    for (auto at = std::ssize(digits) - DigitsPerGroup; at > 0; at -= DigitsPerGroup) {
        digits.insert(at, separator);
    }
    // The sign is added last, as it would otherwise count as a digit and -123 would become
    // "-.123".
    return whole < 0 ? '-' + digits : digits;
}

std::string PrettyPrint::ToPercentageString(float value, bool isDelta, bool canBeNegative) {
    // As a delta, 0.8 is 80 - 100 = -20, printed as "20%" unless `canBeNegative` is set.
    const double percent = double{RoundHalfEven(value * 100)} - (isDelta ? 100 : 0);
    return PrintDecimals(canBeNegative ? percent : std::abs(percent)) + '%';
}

PrettyPrint::TimeInfo PrettyPrint::ToTimeInfo(double timeInSeconds) {
    constexpr double Longest = std::numeric_limits<int>::max();
    // The cap comes before the conversion, so that a huge span still fits an int. NaN fails the
    // comparison and counts as 0.
    const int seconds = timeInSeconds > 0 ? CeilToInt(std::min(timeInSeconds, Longest)) : 0;
    return {seconds / SecondsPerDay, seconds % SecondsPerDay / SecondsPerHour,
            seconds % SecondsPerHour / SecondsPerMinute, seconds % SecondsPerMinute};
}

std::string PrettyPrint::ToTimeStr(double timeInSeconds, int maxValuesCount, bool printZeros, bool printSuffix) {
    struct Part {
        int value;
        std::string_view unit;
        bool padded;
    };
    const PrettyPrint& self = Resolve<PrettyPrint>();
    const TimeInfo time = ToTimeInfo(timeInSeconds);
    const std::array<Part, 4> parts{{{time.Days, self._localizedDD, false},
                                     {time.Hours, self._localizedHH, printZeros},
                                     {time.Minutes, self._localizedMM, printZeros},
                                     {time.Seconds, self._localizedSS, printZeros}}};
    std::string text;
    int written = 0;
    for (const Part& part : parts) {
        // Leading zero parts are skipped, but the seconds are kept, so that a span of 0 still
        // gives a text. Once a part is written, zeros after it are written too: 3600 seconds show
        // the hour, 00 minutes and 00 seconds.
        if (written == 0 && part.value == 0 && &part != &parts.back()) {
            continue;
        }
        if (written > 0) {
            text += printSuffix ? ' ' : ':';
        }
        text += fmt::format("{:0{}}{}", part.value, part.padded ? 2 : 1, printSuffix ? part.unit : "");
        // With the default of 3, a span of a day or more loses its seconds. A limit of 0 or less
        // is never met, so nothing is cut off.
        if (++written == maxValuesCount) {
            break;
        }
    }
    return text;
}

std::string PrettyPrint::Suffix(int thousands) {
    const std::vector<std::string>& suffixes = Resolve<PrettyPrint>()._localizedPrefixes;
    // `thousands` must be at least 1. Past the last suffix the exponent stands in: 5 thousands
    // with four suffixes give "e15".
    return thousands <= std::ssize(suffixes) ? suffixes[thousands - 1] : fmt::format("e{}", thousands * DigitsPerGroup);
}

} // namespace qa
