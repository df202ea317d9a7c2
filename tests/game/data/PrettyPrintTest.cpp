/*
 * Checks the texts shown to the player: localized tokens, shortened and grouped numbers,
 * percentages and time spans. The fixture writes a small localization table with its own suffixes
 * and time units, so the expected texts do not depend on the shipped one. PrettyPrint is called
 * through static methods, which work because the fixture keeps the service in a container.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/object/Container.h"
#include "game/data/text/Localization.h"
#include "game/data/text/PrettyPrint.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

// Subtracting it from itself is how the number table gets a value that is not a number.
constexpr double Infinity = std::numeric_limits<double>::infinity();

class PrettyPrintTest : public testing::Test {
protected:
    PrettyPrintTest() {
        // "hello" comes before "HELLO" to show that the first of two equal tokens is kept. SHORT
        // lacks its second cell altogether.
        _folder.Write("localization.csv",
                      "Token,En\nexp3,K\nexp6,M\nexp12,T\nDD,d\nHH,h\nMM,m\nSS,s\n"
                      "hello,\"Hi, {0}!\"\nHELLO,Hidden\nempty,\nBLANK,\nSHORT\n");
        _services.Emplace<PrettyPrint>(_services.Emplace<Localization>(_folder.Path()));
    }

    // Declared before the container, so the files outlive the services that were given their path.
    TempFolder _folder;
    Container _services;
};

TEST_F(PrettyPrintTest, ShowsTheTokenWhereThereIsNoText) {
    EXPECT_EQ(PrettyPrint::ToLocalized("HELLO", "Ann"), "Hi, Ann!");
    // EMPTY may show nothing, while BLANK, whose text is just as empty, comes back as its own
    // token below.
    EXPECT_EQ(PrettyPrint::ToLocalized("EMPTY"), "");
    // "hello" is written like this in the table, yet only the upper-case form finds it.
    for (const char* token : {"hello", "BLANK", "SHORT", "MISSING"}) {
        EXPECT_EQ(PrettyPrint::ToLocalized(token), token);
    }
}

TEST_F(PrettyPrintTest, ShortNumbers) {
    // The table has no exp9, so its suffixes end before it.
    for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{{0, "0"},
                                                                                 {0.5, "0.5"},
                                                                                 {100, "100"},
                                                                                 {0.125, "0.13"},
                                                                                 {-0.001, "0"},
                                                                                 {999, "999"},
                                                                                 {-12000, "-12000"},
                                                                                 {1000, "1.00K"},
                                                                                 {1005, "1.01K"},
                                                                                 {1500, "1.50K"},
                                                                                 {1e4, "10.0K"},
                                                                                 {12500, "12.5K"},
                                                                                 {1e5, "100K"},
                                                                                 {123456, "123.46K"},
                                                                                 {999999, "1000K"},
                                                                                 {2.5e6, "2.50M"},
                                                                                 {5e12, "5.00e12"},
                                                                                 {Infinity, "∞"},
                                                                                 {Infinity - Infinity, "0"}}) {
        // Three digits are the rule for round values: 1.50K, 12.5K, 100K. 999999 rounds to 1000K
        // and does not move on to M, and negative numbers get no suffix. 5e12 is shown with an
        // exponent although exp12 has a text, because the missing exp9 ends the list before it.
        EXPECT_EQ(PrettyPrint::ToFormattedString(value), text);
    }
    // This form cuts off instead of rounding: 1999 is 1K, not 2K.
    EXPECT_EQ(PrettyPrint::ToFormattedRoundedString(1999), "1K");
    EXPECT_EQ(PrettyPrint::ToFormattedRoundedString(10.9), "10");
}

TEST_F(PrettyPrintTest, GroupedNumbersAndPercentages) {
    EXPECT_EQ(PrettyPrint::ToFormattedStringToSpace(0), "0");
    // A half goes up here, unlike in the balance formulas, where it would go to the even 998.
    EXPECT_EQ(PrettyPrint::ToFormattedStringToSpace(998.5), "999");
    EXPECT_EQ(PrettyPrint::ToFormattedStringToSpace(1.2e6), "1.200.000");
    EXPECT_EQ(PrettyPrint::ToFormattedStringToSpace(-120000, " "), "-120 000");
    // The flag turns a factor into the discount it means: 1 - 0.8 is 20%. The next one adds the
    // minus sign.
    EXPECT_EQ(PrettyPrint::ToPercentageString(0.8F, true), "20%");
    EXPECT_EQ(PrettyPrint::ToPercentageString(0.8F, true, true), "-20%");
    EXPECT_EQ(PrettyPrint::ToPercentageString(0.625F, false), "62%");
}

TEST_F(PrettyPrintTest, TimeSpans) {
    EXPECT_EQ(PrettyPrint::ToTimeStr(3725), "01h 02m 05s");
    EXPECT_EQ(PrettyPrint::ToTimeStr(7200), "02h 00m 00s");
    // A started second counts as a full one, so 59.2 becomes 60 and carries over into a minute.
    EXPECT_EQ(PrettyPrint::ToTimeStr(59.2), "01m 00s");
    EXPECT_EQ(PrettyPrint::ToTimeStr(-5), "00s");
    EXPECT_EQ(PrettyPrint::ToTimeStr(65, 3, true, false), "01:05");
    // 90061 is one day, one hour, one minute and one second. Three parts are shown by default, so
    // the second is left out; a count of 0 shows them all.
    EXPECT_EQ(PrettyPrint::ToTimeStr(90061), "1d 01h 01m");
    EXPECT_EQ(PrettyPrint::ToTimeStr(90061, 2, false), "1d 1h");
    EXPECT_EQ(PrettyPrint::ToTimeStr(90061, 0, false), "1d 1h 1m 1s");
    // Endless time is capped at the largest 32-bit number of seconds: 2147483647 / 86400 is 24855
    // whole days.
    EXPECT_EQ(PrettyPrint::ToTimeStr(Infinity, 1), "24855d");
}

} // namespace
} // namespace qa
