/*
 * Checks how dates are read, printed and counted, and where their arithmetic stops. Several input
 * forms print as one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace qa {
namespace {

TEST(DateTimeTest, ReadsWhatExistsAndPrintsItInTheSavedForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"02/29/2024 23:59:59", "02/29/2024 23:59:59"},
        {"2025-06-02 04:00:07", "06/02/2025 04:00:07"},
        {" 1/2/2025 3:04 ", "01/02/2025 03:04:00"},
        {"01/01/0001", "01/01/0001 00:00:00"},
    };
    for (const auto& [text, printed] : cases) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), printed);
    }
    // Values must be in range before they are narrowed: 257 would pass as month 1 if it were cut
    // to a byte.
    for (const char* text : {"", "soon", "02/29/2025", "13/01/2025", "257/01/2025", "01/01/10000",
                             "01/01/2025 24:00:00", "01/01/2025 10", "01/01/2025 10:00:00 PM", "01/-1/2025"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, CountsTicksAndDaysAcrossYears) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    const DateTime eve(2024, 12, 31, 23, 30);
    EXPECT_EQ(eve.DayOfYear(), 366);
    EXPECT_EQ(eve.AddHours(1), DateTime(2025, 1, 1, 0, 30));
    EXPECT_EQ(eve.Date().AddDays(1).AddHours(4), DateTime(2025, 1, 1, 4));
    // Midnight at the start of the day lies 23.5 hours before 23:30, hence minus 1410 minutes.
    EXPECT_EQ((eve.Date() - eve).TotalMinutes(), -1410);
}

TEST(DateTimeTest, WildNumbersStopAtTheEndsOfTheCalendar) {
    const DateTime now(2025, 6, 2);
    // Infinite or huge steps end at the last or first date, while a NaN leaves the date as it was.
    EXPECT_EQ(now.AddSeconds(INFINITY).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(now.AddDays(-1e30), DateTime());
    EXPECT_EQ(now.AddSeconds(NAN), now);
}

} // namespace
} // namespace qa
