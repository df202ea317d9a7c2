#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qa {

/// A length of time, which may be negative, in ticks of 100 ns. It saturates at about 10,000 years either way.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    static TimeSpan FromTicks(std::int64_t ticks);
    /// To the nearest tick; zero for NaN.
    static TimeSpan FromSeconds(double seconds);

    std::int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }

    /// The span as whole days, hours, minutes and seconds, each with the span's sign.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks % TicksPerDay / TicksPerHour); }
    int Minutes() const { return static_cast<int>(_ticks % TicksPerHour / TicksPerMinute); }
    int Seconds() const { return static_cast<int>(_ticks % TicksPerMinute / TicksPerSecond); }

    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// A date and time as a wall clock shows it, with no time zone: ticks of 100 ns since the start of 1 January of year 1,
/// which is also the default value. Arithmetic stops at that moment and at the end of year 9999.
class DateTime {
public:
    DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    /// Reads "MM/dd/yyyy HH:mm:ss" or "yyyy-MM-dd HH:mm:ss"; the seconds, or the whole time, may be left out.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 for 1 January.
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight with which this day began.
    DateTime Date() const { return FromTicks(_ticks - TimeOfDay().Ticks()); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan::FromTicks(_ticks - earlier._ticks); }
    // clang-tidy 14 takes the defaulted comparison's zero for a null pointer.
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

private:
    std::int64_t _ticks = 0;
};

/// As `DateTime::Parse` reads it. Throws `BadValue`.
void ParseText(std::string_view text, DateTime& value);

} // namespace qa
