#include <map>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/object/Log.h"
#include "game/events/location/EventLocationSystem.h"
#include "playtest/Ledger.h"
#include "playtest/autoplay/Autoplay.h"
#include "support/GameTest.h"

namespace qa {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double Minute = 60;

class LedgerTest : public GameTest {};

/// The files written a while ago bring back a game from before what was built and claimed since, as a write that was
/// lost would: the start shows the purchases missing, and the player takes the same claims again.
TEST_F(LedgerTest, AStartFromOlderFilesLosesWhatWasBoughtSinceAndPaysTheSameClaimsAgain) {
    Start();
    Ledger ledger(*this);
    Autoplay(*this, 5 * Minute);
    std::map<std::string, std::string> older;
    for (const char* name : {"main", "game_main", "level_main_1"}) {
        older[name] = GetFiles().Read(name).text;
    }
    Autoplay(*this, 10 * Minute);
    EXPECT_THAT(ledger.Lost(), IsEmpty());
    EXPECT_THAT(ledger.Twice(), IsEmpty());
    EXPECT_GT(ledger.Claims(), 0);

    Kill();
    for (const auto& [name, text] : older) {
        GetFiles().Write(name, text);
    }
    Restart();
    Autoplay(*this, 10 * Minute);
    EXPECT_EQ(ledger.Starts(), 1);
    EXPECT_THAT(ledger.Lost(), Contains(AnyOf(HasSubstr("room "), HasSubstr("item "))));
    EXPECT_THAT(ledger.Twice(), Contains(HasSubstr("the task ")));
}

/// The town's file from before its tasks had counted, as a write that the town lost would leave it: the next visit
/// shows the counts fallen, though the player went home and back within one launch.
TEST_F(LedgerTest, AVisitToTheTownComparesWhatItHoldsWithTheLastWriteMadeThere) {
    GetClock().Set(*DateTime::Parse("2026-12-29 12:00:00"));
    Start();
    SetWelcomeOfferAside();
    Ledger ledger(*this);
    const auto enter = [this] {
        RunScript("wait 3");
        Resolve<EventLocationSystem>().ClickMoveToEventLocation();
        RunScript("wait 15\nexpect location == 100\n");
    };
    enter();
    const std::string town = "level_lte_100";
    const std::string older = GetFiles().Read(town).text;
    RunScript("autoplay 300\nexpect EventSkillTokens > 0\n");
    Resolve<EventLocationSystem>().ClickMoveToBackLocation();
    RunScript("wait 15\nexpect location == 1\n");
    EXPECT_THAT(ledger.Lost(), IsEmpty());
    GetFiles().Write(town, older);
    enter();
    RunScript("wait 2");
    EXPECT_THAT(ledger.Lost(), Contains(AllOf(HasSubstr("task "), HasSubstr("in LongTimeEvent 100"))));
}

/// Outside tutorials the game writes every three seconds of play, and a restart starts the count afresh.
TEST_F(LedgerTest, TheUnsavedSpanIsThePlayBetweenTwoWrites) {
    Start();
    const nlohmann::json stats = nlohmann::json::parse(RunScript("wait 1\nrestart 600\nwait 60\nstats"));
    EXPECT_NEAR(stats.at("unsaved_s").get<double>(), 3, 0.1);
    EXPECT_EQ(stats.at("unsaved_in_tutorial_s"), 0);
}

/// What the game warns of while the ledger is kept counts against it, with the first few words of it.
TEST_F(LedgerTest, TheLogsWarningsAreCounted) {
    Start();
    Ledger ledger(*this);
    Log::Warning("the hearse has no road");
    Log::Info("the hearse found a road");
    EXPECT_EQ(ledger.Warnings(), 1);
    EXPECT_THAT(ledger.FirstWarnings(), Contains(HasSubstr("the hearse has no road")));
}

} // namespace
} // namespace qa
