/*
 * Feeds tasks hand-made events and checks how they count, where their goals come from and when
 * they complete. A row gives the event type, its filters and a goal, and Process takes the
 * arguments of one event.
 */
#include "game/meta/tasks/TasksTest.h"

namespace qa {

namespace {

using enum GameEvents;
using GameTaskTest = TasksTest;

TEST_F(GameTaskTest, CountsEventsByItsTypeAndFilters) {
    Begin();
    struct Case {
        TaskConfig row;
        std::vector<Arguments> events;
        float count;
        bool completed;
    };
    // A filter of 0 lets any value through, and a missing argument fails a filter that is set.
    // Counting differs by type: a burial adds 1 with no argument and 4 with {4}, while an
    // embalming adds 1 even with {5}. A buried total replaces the count, so {6} then {4} gives 4.
    // An item level keeps the highest, and the 9 written as a whole number is not taken for a
    // level. A queue of 2 out of 3 counts as 0, and tokens stop at the goal of 9.
    const std::vector<Case> cases{
        {Row(BuyRoomItem, Embalming, 4, 0), {{Garage, 4}, {Embalming, 5}, {Embalming}, {}}, 0, false},
        {Row(BuyRoomItem, 0, 0, 0), {{Garage, 4}}, 1, true},
        {Row(UpgradeRoom, Embalming, 0, 0), {{Garage}}, 0, false},
        {Row(UnlockUpgradingRoom, Embalming, 0, 1), {{RoomType::Garage}}, 1, true},
        {Row(ReachItemLevel, Embalming, 1, 9),
         {{Embalming, 1, 5.0F}, {Embalming, 1, 3.0F}, {Embalming, 1, 9}},
         5,
         false},
        {Row(RoomQueueFill, Embalming, 0, 3), {{Embalming, 2}, {Garage, 3}, {Embalming}}, 0, false},
        {Row(RoomQueueFill, Embalming, 0, 3), {{Embalming, 3}}, 3, true},
        {Row(BuryCorpses, 0, 0, 9), {{}, {4}}, 5, false},
        {Row(ReachBuriedCorpses, 0, 0, 9), {{6}, {4}, {}}, 4, false},
        // The total of the event's town only.
        {Row(ReachBuriedCorpses, 2, 0, 9), {{12, 1}, {5, 2}}, 5, false},
        {Row(ReachBuriedCorpses, 2, 0, 9), {{3, 2}, {9, 2}}, 9, true},
        {Row(GotTokens, 0, 0, 9), {{2.5F}, {-1.0F}, {}, {50.0F}}, 9, true},
        {Row(FinishDefaultTask, 12, 0, 1), {{11}}, 0, false},
        {Row(LevelFirstVisit, 0, 0, 2), {{1, "Town"}}, 0, false},
        {Row(LevelFirstVisit, 0, 0, 0), {{}}, 0, true},
        {Row(EmbalmCorpses, 0, 0, 3), {{}, {5}}, 2, false},
    };
    for (const Case& c : cases) {
        // The task is given the row's address, so the row has to outlive it.
        GameTask task(&c.row);
        for (const Arguments& event : c.events) {
            task.Process(event);
        }
        EXPECT_EQ(task.CurrentCount(), c.count) << task.ToString();
        EXPECT_EQ(task.IsCompleted(), c.completed) << task.ToString();
    }
}

TEST_F(GameTaskTest, ALevelGoalStartsFromTheItemAndNeverOvershoots) {
    Begin();
    Table().Upgrade(true, false, 3);
    const TaskConfig row = Row(ReachItemLevel, Embalming, 1, 5);
    GameTask task(&row);
    EXPECT_EQ(task.GetProgressText(), "4/5");
    EXPECT_THAT(task.GetTaskText(), testing::MatchesRegex(".*<color=#51C445>[A-Za-z ]+#1</color>.* 5"));

    float added = 0;
    task.OnIncrement += {&_owner, [&](float amount) { added = amount; }};
    task.Process({Embalming, 1, 6.0F});
    // Level 6 is past the goal, so the step reported is 5 - 4 = 1 and not 2.
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(GameTaskTest, ASpendGoalFollowsTheIncomeAndTravelsWithItsRecord) {
    Begin();
    const TaskConfig row = Row(CurrencySpend, 0, 0, 30);
    _system->SetIncome(1000);
    EXPECT_EQ(GameTask(&row).NeedCount(), 25000);
    _system->SetIncome(90000);
    GameTask task(&row);
    EXPECT_EQ(task.NeedCount(), 90000);

    // The record's goal of 40000 takes the place of the 90000 that came from the income, and its
    // count of 50000 is cut down to that goal.
    task.LoadFromData({.CurrentCount = 50000, .OverrideNeedCount = 40000});
    EXPECT_EQ(task.CurrentCount(), 40000);
    EXPECT_TRUE(task.IsCompleted());
    task.LoadFromData({.Finished = true});
    EXPECT_TRUE(task.IsFinished());
}

TEST_F(GameTaskTest, AConditionThatShowsAnOfferAgainCompletesEachTime) {
    Begin();
    TaskConfig row = Row(NeedHard, 0, 0, 0);
    row.Class = TaskClass::TimerOfferReShow;
    GameTask task(&row);
    int completions = 0;
    task.OnCompleted += {&_owner, [&] { ++completions; }};
    // With a goal of 0 each event is enough, and a task of this class does not stop after its
    // first completion.
    task.Process({});
    task.Process({});
    EXPECT_EQ(completions, 2);
}

} // namespace

} // namespace qa
