#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace qa {

class Localization;

/// Turns tokens, numbers and time spans into the texts that the player sees. The calls use the instance that is bound
/// in the container.
class PrettyPrint {
public:
    struct TimeInfo {
        int Days = 0;
        int Hours = 0;
        int Minutes = 0;
        int Seconds = 0;
    };

    explicit PrettyPrint(const Localization& localization);

    static std::string ToLocalized(std::string_view token);

    /// The token's text with "{0}", "{1}" and so on filled in.
    template <class First, class... Rest>
    static std::string ToLocalized(std::string_view token, const First& first, const Rest&... rest) {
        return Fill(token, fmt::make_format_args(first, rest...));
    }

    /// At most two decimals and a thousands suffix: "999", "1.50K", "123.46K".
    static std::string ToFormattedString(double value);
    /// The same with the decimals cut off: "1K" for 1999.
    static std::string ToFormattedRoundedString(double value);
    /// A whole number in groups of three: "1.200.000".
    static std::string ToFormattedStringToSpace(double value, std::string_view separator = ".");
    /// "150%" for 1.5, or "50%" as a delta.
    static std::string ToPercentageString(float value, bool isDelta, bool canBeNegative = false);

    /// A part of a second counts as a whole one; a negative span as none.
    static TimeInfo ToTimeInfo(double timeInSeconds);
    /// The largest `maxValuesCount` parts: "01h 02m 05s", or "01:02:05" without suffixes.
    static std::string ToTimeStr(double timeInSeconds, int maxValuesCount = 3, bool printZeros = true,
                                 bool printSuffix = true);

private:
    static std::string Fill(std::string_view token, fmt::format_args values);
    static std::string Suffix(int thousands);

    const Localization* _localization;
    std::vector<std::string> _localizedPrefixes;
    std::string _localizedDD;
    std::string _localizedHH;
    std::string _localizedMM;
    std::string _localizedSS;
};

} // namespace qa
