/*
 * Plays scripts against the real game and checks both what the steps do and what they print. The
 * short tests share a rig, a button whose clicks are counted and a cover that can be laid over it,
 * so that a tap can be told from a tap that arrived. The long test reads six lines of statistics
 * from one script and compares the first three with the last three.
 */
#include <algorithm>
#include <cstdint>
#include <span>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace qa {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The game, with a button and a cover for it on a canvas of their own in front of everything.
class PlaytestTest : public GameTest, public Object {
protected:
    PlaytestTest() {
        Start();
        // The cover comes after the button and so lies over it once active. The escaped tag is
        // colour markup, which the dump leaves out: the text reads "Press me" there.
        Resolve<ContentLibrary>().AddText(R"(<content><widget id="Rig"><Canvas order="1000"/>
            <widget name="Red Button" size="300 100"><Button/><Text text="Press &lt;color=#f00>me"/></widget>
            <widget name="Cover" anchor="fill" active="false"><Image raycastTarget="true"/></widget>
        </widget></content>)",
                                          "rig.xml");
        _rig = &Resolve<Templates>().Instantiate("Rig");
        _rig->FindInChildren<Button>()->Clicked += {this, [this] { ++_clicks; }};
        Step();
    }

    // The rig's button is taken to be the last in the dump, so a button added after it in the rig
    // would be picked instead.
    nlohmann::json DumpedButton() { return nlohmann::json::parse(RunScript("dump")).at("buttons").back(); }

    Handle<Node> _rig;
    int _clicks = 0;
};

TEST_F(PlaytestTest, TapsAreRealTouchesSoACoveredButtonIsNotPressed) {
    EXPECT_EQ(DumpedButton(), R"({"path":"Rig/Red Button","x":270,"y":480,"enabled":true})"_json);
    // Three gestures make two clicks: the drag starts on the button but ends away from it, at y
    // 100, and does not count.
    RunScript("expect texts contains \"Press me\"\ntap \"Red Button\"\ntap 270 480\ndrag 270 480 270 100");
    EXPECT_EQ(_clicks, 2);

    _rig->Find("Cover")->SetActive(true);
    // With a wait of 0 the cover must be shown already. The tap on the covered button is no failed
    // step, or RunScript would throw; its touch just does not reach the button.
    RunScript("wait-for Rig/Cover 0\ntap \"Red Button\"");
    EXPECT_EQ(_clicks, 2);
    EXPECT_EQ(DumpedButton().at("enabled"), false);
}

TEST_F(PlaytestTest, AFailedStepNamesItsLineAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "wait takes SECONDS"},
        {"wait -1", "-1 is negative"},
        {"wait soon", "\"soon\" is not a usable number"},
        {"tap \"Red Button", "a quotation mark is missing"},
        {"tap Rig/Cover", "Rig/Cover is not shown"},
        {"wait-for Rig/Cover 0.5", "Rig/Cover was not shown within 0.5 s"},
        {"key Moon", "there is no key Moon"},
        {"expect location > 1", "location is 1"},
        {"expect Gold == 1", "the dump has no value or field Gold"},
        {"expect buttons lacks \"Red Button\"", "buttons is ["},
    };
    for (const auto& [step, reason] : cases) {
        const std::string line = step;
        EXPECT_THAT([&] { RunScript("expect location == 1\n\n" + line); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("script:3: " + line + ": " + reason)));
    }
}

TEST_F(PlaytestTest, AbsencesMoveTheClockAndOnlyRestartsEndTheGame) {
    const DateTime before = GetClock().Now();
    RunScript("wait 2\naway 100");
    // Being away leaves the game running, so the handle still holds its node; the restart below
    // ends the game and the node with it.
    EXPECT_TRUE(_rig);
    RunScript("restart 1000\nkill -50");
    EXPECT_FALSE(_rig);
    // The steps add up to 2 + 100 + 1000 - 50 = 1052 seconds; a negative absence sets the clock
    // back.
    EXPECT_NEAR((GetClock().Now() - before).TotalSeconds(), 1052, 0.1);
}

class LongPlayTest : public GameTest {};

TEST_F(LongPlayTest, AnHourOfPlayLosesNoCorpseStrandsNobodyAndPilesNothingUp) {
    Start();
    // Three looks at the start of half an hour in which nobody plays and three at its end.
    std::istringstream printed(
        RunScript("autoplay 3600\nwait 300\nstats\nwait 100\nstats\nwait 100\nstats\n"
                  "wait 1600\nstats\nwait 100\nstats\nwait 100\nstats"));
    std::vector<nlohmann::json> stats;
    for (std::string line; std::getline(printed, line);) {
        // The script's output may hold other lines too; those of the statistics are known by their
        // first key.
        if (line.starts_with(R"({"step_us")")) {
            stats.push_back(nlohmann::json::parse(line));
        }
    }
    // The spans below take three lines each, so a shorter list must end the test here.
    ASSERT_EQ(stats.size(), 6U);
    const std::span<const nlohmann::json> early(stats.begin(), 3);
    const std::span<const nlohmann::json> late(stats.begin() + 3, 3);
    EXPECT_GT(late.back().at("buried"), early.front().at("buried").get<int>() + 10)
        << "burials go on while nobody plays";
    EXPECT_GT(late.back().at("served"), 0) << "an order room is built within the hour";
    for (const nlohmann::json& line : stats) {
        EXPECT_EQ(line.at("lost"), 0);
        // Each corpse delivered has to be buried, served or still in the home, so one that
        // vanished uncounted would break the sum.
        EXPECT_EQ(line.at("delivered"),
                  line.at("buried").get<int>() + line.at("served").get<int>() + line.at("in_home").get<int>());
        EXPECT_EQ(line.at("stuck"), 0);
    }
    // Half an hour in which nothing is built adds nothing that stays. What comes and goes (a card that pops in, a
    // call that waits for it) is not counted: what stays raises the least of the counts.
    const auto least = [](std::span<const nlohmann::json> lines, const char* name) {
        // Counts of 104, 101 and 109 give 101: a passing peak in one or two of the looks does not
        // show.
        std::int64_t value = lines.front().at(name).get<std::int64_t>();
        for (const nlohmann::json& line : lines) {
            value = std::min(value, line.at(name).get<std::int64_t>());
        }
        return value;
    };
    // Whole numbers round the limit down: 1250 nodes may become 1262. For a count of 30 one
    // percent would allow nothing more, while the timers and delayed calls below may grow by ten
    // whatever their number.
    EXPECT_LE(least(late, "nodes"), least(early, "nodes") * 101 / 100);
    EXPECT_LE(least(late, "handlers"), least(early, "handlers") * 105 / 100);
    EXPECT_LE(least(late, "timers"), least(early, "timers") + 10);
    EXPECT_LE(least(late, "delayed_calls"), least(early, "delayed_calls") + 10);
}

} // namespace
} // namespace qa
