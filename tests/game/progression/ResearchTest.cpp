/*
 * Takes a research from its start in the window to its end and checks that it completes just once,
 * whatever happens in between: absences, a kill, a clock set back, a move to another location.
 * SetUp gives all researches one price and one length, StartFirst begins the first of them, and
 * ExpectDoneOnce checks the end state. Item looks the research up anew on each call, so it can be
 * used after a restart or a move. The last test instead puts bad rows in the balance and runs
 * CheckResearch on them.
 */
#include "check-content/Mistakes.h"
#include "check-content/ProgressionChecks.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/core/SceneData.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/data/text/PrettyPrint.h"
#include "game/progression/improvements/BuyImprovementWindow.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/progression/improvements/ImprovementsWindow.h"
#include "game/ui/framework/badges/BadgeNotification.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {
namespace {

using enum GameParamType;
using ::testing::HasSubstr;

class ResearchTest : public CoreTest {
protected:
    static constexpr int First = 11;
    static constexpr int Second = 12;
    static constexpr float Price = 1e6;
    static constexpr float Seconds = 2000;

    void SetUp() override {
        Set("SkipTutorial", "true");
        _editBalance = [](BalanceConfig& balance) {
            balance.ReduceImprovementTime = 900;
            for (ImprovementsConfig& row : balance.Improvements) {
                row.Price = Price;
                row.Time = Seconds;
            }
            // So that a second run would show.
            for (BoostConfig& row : balance.Boosts) {
                row.MaxCount = std::max(row.MaxCount, 9);
            }
        };
        Begin();
        // Enough for two starts: after the first, 1.5 million is left, so only the missing
        // researcher can hold back a second research.
        Param(Soft).SetValue(2.5F * Price);
    }

    static ImprovementItem& Item(int id = First) { return *Resolve<ImprovementsSystem>().GetById(id); }
    static int BoostRuns() { return Resolve<BoostSystem>().GetBoostById(Item().Config()->BoostId)->Counter(); }
    // Reads the window as it stands and does not open it, so Show or StartFirst has to come
    // before.
    static bool IsShown(std::string_view path) {
        return Resolve<WindowsSystem>().GetWindow<BuyImprovementWindow>()->GetNode().Find(path)->IsActive();
    }

    void Show(int id) {
        Resolve<WindowsSystem>().CloseAllWindows();
        Play(1);
        RunScript(fmt::format("tap ImprovementButton\nwait 1\ntap Research{}\nwait 1", id));
    }

    void StartFirst() {
        Show(First);
        Tap("Improve");
        ASSERT_NE(Item().Progress(), nullptr);
    }

    // Can be called again after more time is cut off: a second completion would push the boost's
    // counter to 2.
    void ExpectDoneOnce() {
        EXPECT_TRUE(Item().IsBought());
        EXPECT_EQ(Item().Progress(), nullptr);
        EXPECT_EQ(BoostRuns(), 1);
        EXPECT_EQ(Value(Researchers), 1);
    }

    auto Reports(const std::string& stage) const {
        return std::ranges::count_if(
            _analytics, [&](const std::string& line) { return line.starts_with("ImprovementEvent [" + stage); });
    }
};

TEST_F(ResearchTest, TakesThePriceAndAResearcherAndCompletesOnceOverSeveralAbsences) {
    Show(Second);
    EXPECT_TRUE(IsShown("Locked") && !IsShown("Improve"));
    const Node& locked = *Resolve<WindowsSystem>().GetWindow<BuyImprovementWindow>()->GetNode().Find("Locked");
    EXPECT_EQ(locked.Get<Text>()->GetText(), PrettyPrint::ToLocalized("UNAVAILABLE"));
    EXPECT_THAT(RunScript("dump"), HasSubstr("5%"));
    EXPECT_FALSE(Item(Second).CanBuy());

    StartFirst();
    EXPECT_NEAR(Value(Soft), 1.5 * Price, 1000);
    EXPECT_EQ(Value(Researchers), 0);
    EXPECT_EQ(Value(Workers), 0);
    EXPECT_EQ(Resolve<ImprovementsSystem>().CountAvailable(), 0);
    EXPECT_TRUE(IsShown("Watch"));

    // 1000 and then 500 seconds make 1500 of 2000, so the research is still running; the third
    // absence takes the sum to 3500, well past the end.
    Absent(Seconds / 2);
    Absent(Seconds / 4);
    EXPECT_FALSE(Item().IsBought());
    Absent(Seconds);
    ExpectDoneOnce();
    EXPECT_EQ(Reports("start"), 1);
    EXPECT_EQ(Reports("complete"), 1);
    EXPECT_TRUE(Item(Second).CanBuy());
    EXPECT_TRUE(IsShown("Completed") && !IsShown("Watch") && !IsShown("Improve"));
    Item().ReduceProgressTime(Seconds);
    ExpectDoneOnce();
}

// The start pays before it takes the researcher: what redraws on the payment must draw again once the researcher is
// gone.
TEST_F(ResearchTest, StartingTheOnlyResearcherClearsEveryBadgeThatOffersAnotherResearch) {
    const auto badgesShown = [] {
        const auto& window = *Resolve<WindowsSystem>().GetWindow<ImprovementsWindow>();
        const auto badges = window.GetNode().FindAllInChildren<BadgeNotification>(Inactive::Include);
        return std::ranges::count_if(badges,
                                     [](const BadgeNotification* badge) { return badge->GetNode().IsActive(); });
    };
    constexpr int Other = 21;
    Show(First);
    ASSERT_TRUE(Item(Other).GetNode().Find("Badge")->IsActive());
    // Without a badge shown beforehand, the zero after the tap would prove nothing.
    ASSERT_GT(badgesShown(), 0);
    Tap("Improve");
    ASSERT_NE(Item().Progress(), nullptr);
    EXPECT_FALSE(Item(Other).GetNode().Find("Badge")->IsActive());
    EXPECT_EQ(badgesShown(), 0);
    Play(0.2F);
    EXPECT_FALSE(Resolve<SceneData>().UI().Find("ImprovementButton/Face/Badge")->IsActive());
}

TEST_F(ResearchTest, OneThatEndsWithItsWindowOpenTakesAwayItsSpeedUps) {
    StartFirst();
    ASSERT_TRUE(IsShown("Watch"));
    Play(Seconds + 1);
    ExpectDoneOnce();
    EXPECT_TRUE(IsShown("Completed") && !IsShown("Watch") && !IsShown("Improve"));
}

TEST_F(ResearchTest, SurvivesAKillOnPayingAndCompletesSilentlyWhileClosed) {
    StartFirst();
    // The test asks for no save between the tap and the kill, so the start itself has to have
    // stored both the progress and the taken researcher.
    Kill();
    Begin();
    ASSERT_NE(Item().Progress(), nullptr);
    EXPECT_EQ(Value(Researchers), 0);

    Quit();
    GetClock().Advance(Seconds);
    Begin();
    ExpectDoneOnce();
    // Finished while the game was closed, the research still runs its boost and gives back the
    // researcher, but no "complete" line is reported, unlike after Absent.
    EXPECT_EQ(Reports("complete"), 0);
}

TEST_F(ResearchTest, StillCompletesWhenTheClockWasSetBack) {
    StartFirst();
    Quit();
    GetClock().Advance(-Hour);
    Begin();
    // If the hour back counted against the research, it would stand at -3600, and 2000 more would
    // give -1600, far from the end.
    Item().ReduceProgressTime(Seconds);
    ExpectDoneOnce();
}

TEST_F(ResearchTest, GoesOnInTheNextMainLocationButNotInAnEvent) {
    StartFirst();
    Resolve<WindowsSystem>().CloseAllWindows();
    Item().ReduceProgressTime(500);

    MoveTo(Fair);
    EXPECT_EQ(Item().Progress(), nullptr);
    EXPECT_EQ(Value(Researchers), 1);

    MoveTo(Village);
    // Time is what has passed, not what is left: 500 of 2000 seconds, with 15 allowed for the play
    // since.
    EXPECT_NEAR(Item().Time(), 500, 15);
    EXPECT_EQ(Value(Researchers), 0);
    Item().ReduceProgressTime(Seconds);
    ExpectDoneOnce();

    MoveTo(Fair);
    // The event keeps its own research state, so the completion at home shows here neither as
    // bought nor in the boost's counter.
    EXPECT_FALSE(Item().IsBought());
    EXPECT_EQ(BoostRuns(), 0);
}

TEST_F(ResearchTest, WithoutAdsOneSpeedUpIsFreeAndTheRestCostsGems) {
    _flags->Set(GameFlag::AllAdsRemoved);
    StartFirst();
    RunScript("wait 0.5\ntap Watch\nwait 0.5");
    // 900 seconds come from ReduceImprovementTime, plus the short waits; about 1100 are still left
    // for the gems to cover.
    EXPECT_NEAR(Item().Time(), 900, 3);
    EXPECT_FALSE(IsShown("Watch"));

    Param(Hard).SetValue(0);
    RunScript("tap Improve\nwait 1");
    EXPECT_FALSE(Item().IsBought());
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<ImprovementsWindow>()->IsClosed());
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<BuyImprovementWindow>()->IsClosed());

    // As if a researcher had come back some other way: there is never one more than the most.
    Param(Researchers).SetValue(1);
    Param(Hard).SetValue(1000);
    Show(First);
    // On a running research, Improve pays gems for the rest. Giving the researcher back must leave
    // 1 and not 2, which ExpectDoneOnce checks.
    Tap("Improve");
    ExpectDoneOnce();
    EXPECT_LT(Value(Hard), 1000);
}

TEST_F(ResearchTest, DoesNotStartWithoutCashOrAResearcher) {
    // Each pair lacks just one thing: no cash with a free researcher, then exactly the price with
    // none.
    for (const auto& [soft, researchers] : {std::pair(0.0F, 1.0F), std::pair(Price, 0.0F)}) {
        Param(Soft).SetValue(soft);
        Param(Researchers).SetValue(researchers);
        Show(First);
        Tap("Improve");
        EXPECT_EQ(Item().Progress(), nullptr);
        EXPECT_GE(Value(Soft), soft);
        EXPECT_EQ(Value(Researchers), researchers);
    }
}

TEST_F(ResearchTest, ContentIsRefusedThatWouldMakeAResearchUselessOrUnreachable) {
    _editBalance = [](BalanceConfig& balance) {
        balance.Improvements.at(0).BoostId = 9999;
        balance.Improvements.at(1).Time = 0;
        // These two rows name each other as the one before, so neither could ever be opened first.
        balance.Improvements.at(3).PrevId = balance.Improvements.at(4).Id;
        balance.Improvements.at(4).PrevId = balance.Improvements.at(3).Id;
        balance.Improvements.push_back(balance.Improvements.back());
        balance.Improvements.back().Id = 99;
    };
    Begin();
    Mistakes mistakes;
    CheckResearch(mistakes);
    EXPECT_THAT(mistakes.Lines(), testing::IsSupersetOf({HasSubstr("BoostId 9999"), HasSubstr("Time must be above 0"),
                                                         HasSubstr("in a circle"), HasSubstr("research 99 needs")}));
}

} // namespace
} // namespace qa
