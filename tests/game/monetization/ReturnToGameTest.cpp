#include "game/core/CoreTest.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/adwindows/AdPlacementWindow.h"
#include "game/monetization/adwindows/ReturnToGameWindow.h"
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

    Inject<CalculationComponent> _calculation;
    Inject<WindowsSystem> _windows;
};

TEST_F(ReturnToGameTest, EachChoicePaysItsShareOnceEvenWhenPressedTwice) {
    struct Case {
        std::string_view button;
        float share;
        float gemsSpent;
    };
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
        Press(test.button);
        Press(test.button);
        Play(2);
        Press(test.button);
        EXPECT_NEAR(Value(Soft), soft + test.share * earned, Income);
        EXPECT_EQ(Value(Hard), 50 - test.gemsSpent);
        EXPECT_TRUE(Window().IsClosed());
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
