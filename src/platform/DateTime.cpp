/*
 * Converts between calendar fields, text and a single count of ticks since the start of year 1.
 * `TicksOf` checks the fields for both the constructor and `Parse`, which report a bad date by
 * throwing or by an empty result. `FromTicks` clamps instead, so arithmetic stops at the ends of
 * the range. Year, month and day are worked out from the ticks at each call.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/content/ContentError.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"

namespace qa {

namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days EndDay = chrono::year(LastYear + 1) / 1 / 1;
// The last tick before year 10000 begins, hence the - 1.
constexpr std::int64_t MaxTicks = (EndDay - FirstDay).count() * TimeSpan::TicksPerDay - 1;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // The division drops the time of day. It rounds towards zero, which is right only because a
    // `DateTime` never holds negative ticks.
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

bool IsWithin(int value, int min, int max) {
    return value >= min && value <= max;
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The plain numbers are tested as well as the date, because chrono keeps them in small types
    // where an oversized one could turn into a valid one. `ok` then refuses days such as 30
    // February.
    if (!IsWithin(year, 1, LastYear) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !date.ok() ||
        !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
        return std::nullopt;
    }
    return (chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

/// Three numbers between separators, of which the first `required` must be there; the rest are 0.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator, std::size_t required) {
    const std::vector<std::string_view> pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    // With `required` at 2, "23:59" gives {23, 59, 0}, while a single piece or a fourth one is
    // refused.
    if (pieces.size() < required || pieces.size() > numbers.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> number = ParseInt(pieces[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    // This bound also keeps sums within 64 bits: a time and a span are each at most about 3.2e18
    // ticks, so together they stay below the limit of about 9.2e18.
    span._ticks = std::clamp(ticks, -MaxTicks, MaxTicks);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Limit = static_cast<double>(MaxTicks);
    // NaN would pass through the clamp, so it is caught first. Clamping comes before rounding
    // because `llround` has no defined result beyond 64 bits. As a double, the limit rounds up to
    // one tick past `MaxTicks`, which `FromTicks` trims.
    return std::isnan(seconds) ? TimeSpan()
                               : FromTicks(std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw std::out_of_range(fmt::format("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = *ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time._ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty() || words.size() > 2) {
        return std::nullopt;
    }
    // A slash anywhere in the first word selects the month-first form.
    const bool yearFirst = words[0].find('/') == std::string_view::npos;
    auto date = ParseTriple(words[0], yearFirst ? '-' : '/', 3);
    // A missing time is read as "0:0", which is midnight.
    const auto time = ParseTriple(words.size() == 2 ? words[1] : "0:0", ':', 2);
    if (!date || !time) {
        return std::nullopt;
    }
    if (!yearFirst) {
        // Brings the year to the front: {12, 31, 2025} becomes {2025, 12, 31}.
        std::rotate(date->begin(), date->end() - 1, date->end());
    }
    const auto [year, month, day] = *date;
    const auto [hour, minute, second] = *time;
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    return ticks ? std::optional(FromTicks(*ticks)) : std::nullopt;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::DayOfYear() const {
    // `Days` drops the part of a day, so 23:59 on 1 January is 0 days after midnight and gives 1.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

void ParseText(std::string_view text, DateTime& value) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) {
        throw BadValue(fmt::format("\"{}\" is not a date and time like 12/31/2025 23:59:00", text));
    }
    // Reached only after a successful parse, so `value` is unchanged when this throws.
    value = *parsed;
}

} // namespace qa
