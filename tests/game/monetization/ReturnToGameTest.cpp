#include <functional>

#include "game/core/CoreTest.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/adwindows/AdPlacementWindow.h"
#include "game/monetization/adwindows/ReturnToGameWindow.h"
#include "game/save/SaveJson.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/StatisticWindow.h"

namespace qa {

namespace {

using enum GameParamType;

class ReturnToGameTest : public CoreTest {
protected:
    static constexpr int HardPrice = 10;
    static constexpr float Income = 30;

    void SetUp() override {
        _editBalance = [](BalanceConfig& balance) {
            balance.ReturnWindowHardPrice = HardPrice;
            balance.MaxOfflineTime = 7200;
            balance.OfflineIncomeCoeficent = 1;
        };
        Begin();
        // A location that was loaded from its save, as after any launch but the very first.
        Play(4);
        Begin();
        _system->SetIncome(Income);
    }

    ReturnToGameWindow& Window() const { return *_windows->GetWindow<ReturnToGameWindow>(); }
    void Press(std::string_view button) const {
        Window().GetNode().Find("Window/Content/" + std::string(button))->Get<BaseButton>()->SimulateClick();
    }
    /// Away, back, and the window's turn.
    void ComeBackAfter(double seconds) {
        Absent(seconds);
        Play(1);
    }
    /// Ended with no chance to save, and launched again that much later.
    void KillAndBeginAfter(double seconds) {
        Kill();
        GetClock().Advance(seconds);
        Begin();
        Play(1);
    }

    /// The first location's file as the disk has it now.
    LevelData SavedLevel() {
        LevelData level;
        std::vector<std::string> mended;
        FromJson(GetFiles().Read("level_main_1").text, level, mended);
        return level;
    }

    Inject<CalculationComponent> _calculation;
    Inject<WindowsSystem> _windows;
};

TEST_F(ReturnToGameTest, EachChoicePaysItsShareOnceEvenWhenPressedTwice) {
    struct Case {
        std::string_view button;
        float share;
        float gemsSpent;
    };
    std::vector<LevelData> saves;
    Resolve<SaveSystem>().Saved += {&_owner, [&] { saves.push_back(SavedLevel()); }};
    for (const Case& test :
         {Case{"Continue", 1, 0}, Case{"Choices/Double", 2, 0}, Case{"Choices/Triple", 3, HardPrice}}) {
        SCOPED_TRACE(test.button);
        // The ad is granted at once, as it is to a player who has removed ads.
        _flags->Set(GameFlag::AllAdsRemoved);
        Param(Hard).SetValue(50);
        ComeBackAfter(3600);
        ASSERT_TRUE(Window().IsOpened());
        const float earned = _calculation->OfflineValue();
        EXPECT_EQ(earned, 3600);
        const float soft = Value(Soft);
        saves.clear();
        Press(test.button);
        Press(test.button);
        Play(2);
        Press(test.button);
        EXPECT_NEAR(Value(Soft), soft + test.share * earned, Income);
        EXPECT_EQ(Value(Hard), 50 - test.gemsSpent);
        EXPECT_TRUE(Window().IsClosed());
        // Whenever the game is killed, its file has the earnings either owed or paid, never both.
        ASSERT_FALSE(saves.empty());
        EXPECT_EQ(saves.back().OfflineEarnings.Soft, 0);
        for (const LevelData& save : saves) {
            const bool owed = save.OfflineEarnings.Soft > 0;
            EXPECT_NEAR(save.Soft.Value, owed ? soft : soft + test.share * earned, Income) << "owed: " << owed;
        }
    }
}

TEST_F(ReturnToGameTest, TooFewGemsPayNothingMoreAndSaySo) {
    Param(Hard).SetValue(HardPrice - 1);
    ComeBackAfter(3600);
    const float soft = Value(Soft);
    Press("Choices/Triple");
    EXPECT_TRUE(Window().IsOpened());
    EXPECT_EQ(Value(Hard), HardPrice - 1);
    EXPECT_NEAR(Value(Soft), soft, Income);
    EXPECT_THAT(_tasks, testing::Contains("NeedHard []"));
}

TEST_F(ReturnToGameTest, AShortAbsencePaysWithoutTheWindow) {
    const float soft = Value(Soft);
    ComeBackAfter(100);
    EXPECT_TRUE(Window().IsClosed());
    EXPECT_EQ(_calculation->OfflineValue(), 0);
    EXPECT_GE(Value(Soft), soft + 100 * Income / GameSystem::IncomeSeconds);
    EXPECT_THAT(_tasks, testing::Contains("BuryCorpses [0]"));
}

TEST_F(ReturnToGameTest, CorpsesFromAwayCountOnceForTheTasks) {
    _flags->Set(GameFlag::OfflineCorpsesOpened);
    ComeBackAfter(3600);
    ASSERT_TRUE(Window().IsOpened());
    const int corpses = _calculation->GetCorpsesByTime();
    ASSERT_GT(corpses, 0);
    const float buried = Value(Corpses);
    _tasks.clear();
    Press("Continue");
    EXPECT_EQ(Value(Corpses), buried + static_cast<float>(corpses));
    EXPECT_THAT(_tasks, testing::Contains(fmt::format("BuryCorpses [{}]", corpses)));
    EXPECT_THAT(_tasks, testing::Not(testing::Contains("BuryCorpses []")));
}

TEST_F(ReturnToGameTest, EarningsNotYetChosenArePaidOnceWhenTheGameLeaves) {
    // Backgrounded with the window open: paid before the save, and the short absence adds no window.
    ComeBackAfter(3600);
    ASSERT_TRUE(Window().IsOpened());
    float soft = Value(Soft);
    Absent(10);
    Play(1);
    EXPECT_NEAR(Value(Soft), soft + 3600, Income);
    EXPECT_TRUE(Window().IsClosed());

    // Waiting behind another window, and dropped with it.
    _windows->OpenWindow<StatisticWindow>();
    Play(1);
    ComeBackAfter(3600);
    ASSERT_TRUE(Window().IsClosed());
    soft = Value(Soft);
    _windows->CloseAllWindows();
    Play(1);
    EXPECT_NEAR(Value(Soft), soft + 3600, Income);
    EXPECT_EQ(_calculation->OfflineValue(), 0);

    // Open when the player moves on: paid in the location that earned it.
    ComeBackAfter(3600);
    ASSERT_TRUE(Window().IsOpened());
    soft = Value(Soft);
    MoveTo(Village);
    MoveTo(FirstLocation);
    EXPECT_NEAR(Value(Soft), soft + 3600, 2 * Income);
}

TEST_F(ReturnToGameTest, WhatIsOwedOutlivesAKillAndIsPaidOnce) {
    _flags->Set(GameFlag::OfflineCorpsesOpened);
    struct Case {
        std::string_view when;
        std::function<void()> beforeKill;
    };
    const Case cases[] = {
        {"the window is open", [] {}},
        {"its ad plays",
         [this] {
             Press("Choices/Double");
             Play(1);
             ASSERT_TRUE(Resolve<AdSystem>().AdIsShowing());
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.when);
        _system->SetIncome(Income);
        ComeBackAfter(Hour);
        ASSERT_TRUE(Window().IsOpened());
        const float earned = _calculation->OfflineValue();
        const int corpses = _calculation->GetCorpsesByTime();
        // The saves go on meanwhile, and each counts the time away from later on.
        Play(2 * SaveSystem::SAVE_TIME);
        test.beforeKill();
        const double allTime = Resolve<TimelineSystem>().AllTime();

        KillAndBeginAfter(0);
        ASSERT_TRUE(Window().IsOpened());
        EXPECT_NEAR(_calculation->OfflineValue(), earned, Income);
        EXPECT_EQ(_calculation->GetCorpsesByTime(), corpses);
        // The timers caught up with the hour once.
        EXPECT_NEAR(Resolve<TimelineSystem>().AllTime(), allTime, SaveSystem::SAVE_TIME + 1);

        const float soft = Value(Soft) + _calculation->OfflineValue();
        const float buried = Value(Corpses) + static_cast<float>(corpses);
        Press("Continue");
        EXPECT_NEAR(Value(Soft), soft, 1);
        KillAndBeginAfter(0);
        EXPECT_TRUE(Window().IsClosed());
        EXPECT_NEAR(Value(Soft), soft, Income);
        EXPECT_EQ(Value(Corpses), buried);
    }
}

TEST_F(ReturnToGameTest, EachAbsenceIsCappedOnItsOwnAndTheyAddUpUntilPaid) {
    ComeBackAfter(3 * Hour);
    const float earned = _calculation->OfflineValue();
    EXPECT_EQ(earned, 7200);
    Play(2 * SaveSystem::SAVE_TIME);

    KillAndBeginAfter(3 * Hour);
    ASSERT_TRUE(Window().IsOpened());
    // The launch earns at the income of the rooms.
    const float second = _calculation->GetIncomeByTime(7200);
    EXPECT_NEAR(_calculation->OfflineValue(), earned + second, Income);
    EXPECT_NEAR(_calculation->OfflineTime(), 6 * Hour, 2 * SaveSystem::SAVE_TIME);
    const float soft = Value(Soft);
    Press("Continue");
    EXPECT_NEAR(Value(Soft), soft + earned + second, Income);
}

TEST_F(ReturnToGameTest, TheEventTownKeepsWhatItOwesUntilThePlayerIsBackThere) {
    // The town welcomes the player back once it has a save of its own.
    MoveTo(Fair);
    MoveTo(FirstLocation);
    MoveTo(Fair);
    _system->SetIncome(Income);
    ComeBackAfter(Hour);
    ASSERT_TRUE(Window().IsOpened());
    const float earned = _calculation->OfflineValue();
    Play(2 * SaveSystem::SAVE_TIME);

    // A launch always leads home, which pays for its own time away.
    KillAndBeginAfter(0);
    ASSERT_EQ(Value(Level), FirstLocation.Id);
    MoveTo(Fair);
    Play(1);
    ASSERT_TRUE(Window().IsOpened());
    EXPECT_NEAR(_calculation->OfflineValue(), earned, Income);
    const float soft = Value(Soft) + _calculation->OfflineValue();
    Press("Continue");

    MoveTo(FirstLocation);
    MoveTo(Fair);
    Play(1);
    EXPECT_TRUE(Window().IsClosed());
    EXPECT_NEAR(Value(Soft), soft, Income);
}

TEST_F(ReturnToGameTest, FastCashGrowsWithTheRootOfTheBurials) {
    const float income = _calculation->GetIncomeByTime(Resolve<GameBalanceConfigs>().DefaultBalance().FastCashValue);
    EXPECT_FLOAT_EQ(FastCashValue(income, 0), 0.9F * income);
    EXPECT_FLOAT_EQ(FastCashValue(income, 100), 1.9F * income);

    Param(Corpses).SetValue(100);
    _windows->OpenWindow<AdPlacementWindow>({AdPlacement::FastCash});
    Play(1);
    EXPECT_FLOAT_EQ(_calculation->CashValue(), 1.9F * income);
}

} // namespace

} // namespace qa
