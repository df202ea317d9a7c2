/*
 * Takes the daily gift through its window and straight from the system, and checks what is paid,
 * which day comes next and where the tutorial arrow points. A test sets the day and clears the
 * received mark; taking the gift then pays that day's row, if there is one, moves the day on by
 * one and sets the mark again. The window offers one gift a run, so a test that wants another day
 * has to begin again first.
 */
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/meta/daily/DailyRewardsSystem.h"
#include "game/meta/daily/DailyRewardsWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

using enum GameParamType;

class DailyRewardsTest : public CoreTest {
protected:
    void SetUp() override {
        _dailyRewards = true;
        // The edit stays in place for the later Begin() calls of the tests, and has to be set
        // before the first one.
        _editBalance = [](BalanceConfig& balance) {
            // Day 3 has no row.
            balance.DailyRewards = {Day(1, "Soft-7200"), Day(2, "Hard-5"), Day(14, "Tokens-9")};
        };
        Begin();
    }

    static DailyRewardConfig Day(int day, std::string reward) {
        DailyRewardConfig row;
        row.Day = day;
        row.RewardText = std::move(reward);
        row.OnParsed();
        return row;
    }

    // Fetched at each call, so after another Begin() it is the window of the present run.
    DailyRewardsWindow& Window() const { return *_windows->GetWindow<DailyRewardsWindow>(); }
    /// A new day on a new start.
    void NextDay(float day) {
        Param(DailyRewardCurrentDay).SetValue(day);
        Param(DailyRewardReceived).SetValue(0);
        _windows->OpenWindow<DailyRewardsWindow>();
        Play(1);
    }
    void Receive() {
        Window().GetTutorialButton(0)->SimulateClick();
        Play(1);
    }
    static std::string Label(const DailyRewardItem& item, std::string_view part) {
        return item.GetNode().Find(part)->Get<Text>()->GetText();
    }

    Inject<WindowsSystem> _windows;
};

TEST_F(DailyRewardsTest, OneGiftADayPaidAsLabelledAndAfterTheFourteenthComesTheFirst) {
    EXPECT_FALSE(Window().IsCanOpen()) << "no gift on the first day";

    NextDay(1);
    ASSERT_TRUE(Window().IsOpened());
    const DailyRewardItem& first = *Window().Items().front();
    EXPECT_EQ(Label(first, "Amount"), "+7.20K");
    const float soft = Value(Soft);
    Receive();
    EXPECT_EQ(Value(Soft), soft + 7200);
    EXPECT_EQ(Value(DailyRewardCurrentDay), 2);
    EXPECT_EQ(Value(DailyRewardReceived), 1);
    EXPECT_FALSE(Window().IsOpened());
    Param(DailyRewardReceived).SetValue(0);
    EXPECT_FALSE(Window().IsCanOpen()) << "once a run";
    // Put back to what the gift left, since the same value is expected after the kill.
    Param(DailyRewardReceived).SetValue(1);

    // The gift and its mark are on the disk together: a kill neither loses the day nor pays it again.
    Kill();
    Begin();
    EXPECT_EQ(Value(DailyRewardCurrentDay), 2);
    EXPECT_EQ(Value(DailyRewardReceived), 1);

    // A day without a row pays nothing and still moves on.
    Begin();
    NextDay(3);
    const float gems = Value(Hard);
    Receive();
    EXPECT_EQ(Value(DailyRewardCurrentDay), 4);
    EXPECT_EQ(Value(Hard), gems);

    Begin();
    NextDay(14);
    const float tokens = Value(Tokens);
    Receive();
    EXPECT_EQ(Value(Tokens), tokens + 9);
    EXPECT_EQ(Value(DailyRewardCurrentDay), 15);

    Begin();
    NextDay(15);
    // Taking day 14 left 15; the step back to 1 comes with the opening, before a gift is taken.
    EXPECT_EQ(Value(DailyRewardCurrentDay), 1);
    EXPECT_FALSE(Window().Items().front()->GetNode().Find("Mask")->IsActiveSelf()) << "day 1 is today's";
    EXPECT_TRUE(Window().Items().back()->GetNode().Find("Mask")->IsActiveSelf());
}

TEST_F(DailyRewardsTest, TheArrowShowsTheDaysGiftUnlessItPointsElsewhereAndGoesWithIt) {
    const auto& arrow = Resolve<TutorialArrow>();
    NextDay(2);
    ASSERT_TRUE(Window().IsOpened());
    ASSERT_NE(arrow.Pointer(), nullptr);
    EXPECT_TRUE(arrow.Pointer()->IsWithin(Window().GetTutorialButton(0)->GetNode()));
    Receive();
    EXPECT_EQ(arrow.Pointer(), nullptr);

    Begin();
    // Resolved again, as the first reference belongs to the run before this Begin().
    auto& again = Resolve<TutorialArrow>();
    // The arrow is in use before the window opens, and finding the same node afterwards shows that
    // the window did not take it over.
    again.ShowCenterOfScreen();
    const Node* elsewhere = again.Pointer();
    NextDay(3);
    EXPECT_EQ(again.Pointer(), elsewhere);
}

TEST_F(DailyRewardsTest, TheDaysGiftIsTakenOnceHoweverOftenItIsAskedFor) {
    Param(DailyRewardCurrentDay).SetValue(2);
    Param(DailyRewardReceived).SetValue(0);
    const float gems = Value(Hard);
    auto& rewards = Resolve<DailyRewardsSystem>();
    EXPECT_TRUE(rewards.Receive());
    EXPECT_FALSE(rewards.Receive());
    // Two calls, one payment: the 5 gems of day 2, with the day at 3 and not at 4.
    EXPECT_EQ(Value(Hard), gems + 5);
    EXPECT_EQ(Value(DailyRewardCurrentDay), 3);
}

} // namespace

} // namespace qa
