/*
 * Plays the task chain through the real game. Each test launches it with rows of its own; tasks
 * then advance through sent events, changed values or upgraded items, and the results are read
 * from the chain, the currencies, the analytics and the screen. Completing a task and paying for
 * it are separate steps: a completed task stays current until its reward is taken, from the bar or
 * in the list. Several tests launch the game again to see what was kept. Windows, hints and the
 * camera need played time, so many checks follow a Play of a chosen length.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/GameResources.h"
#include "game/meta/tasks/TaskCompletedUI.h"
#include "game/meta/tasks/TaskHints.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TasksTest.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "playtest/OnScreen.h"

namespace qa {

namespace {

using enum GameEvents;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class TaskSystemTest : public TasksTest {
protected:
    // The second of play lets the window or the payment that the tap sets off take effect before
    // the test looks.
    void TapAndWait(std::string_view path) {
        Tap(path);
        Play(1);
    }

    // Filters a copy, so _analytics itself stays whole and the task lines keep the order in which
    // they were sent.
    std::vector<std::string> TaskAnalytics() const {
        std::vector<std::string> sent = _analytics;
        std::erase_if(sent, [](const std::string& line) { return !line.starts_with("Task"); });
        return sent;
    }

    static bool IsListOpen() { return Resolve<WindowsSystem>().GetWindow<TaskListWindow>()->IsOpened(); }
};

TEST_F(TaskSystemTest, ClaimingInTheListPaysOnceAndTheLastRowRepeats) {
    BeginWith({Row(BoxOpened, 0, 0, 1), Row(BuryCorpses, 0, 0, 2, "SoftTime-1-900000")});
    const float gems = Value(GameParamType::Hard);
    Send(BoxOpened);
    TapAndWait("TaskButton");
    TapAndWait("Task/Footer/Claim");
    // The 7 is the default reward of Row, which the first row leaves unchanged.
    EXPECT_EQ(Value(GameParamType::Hard), gems + 7);
    EXPECT_THAT(ShownTexts(), Contains("FOLLOW"));
    EXPECT_THAT(TaskAnalytics(),
                ElementsAre(StartsWith("TaskStart [1, BoxOpened, main, 1, "), StartsWith("TaskCompleted [1,"),
                            StartsWith("TaskFinished [1,"), StartsWith("TaskAvailable [2,")));

    // With the list open the bar pays at once; the reward's id is the least that it pays.
    Send(BuryCorpses, {2});
    TapAndWait("TaskButton");
    EXPECT_GE(Value(GameParamType::Soft), 900000);
    EXPECT_EQ(Current().ID(), 2);
    // The chain has two rows, so the id moves on to 3, one past the end, while the current task is
    // still the one with id 2, started afresh.
    EXPECT_EQ(_chain->LastTaskId(), 3);

    TapAndWait("Task/Footer/Claim");
    // The repeated task is not completed, so this tap must pay nothing. A second payment would
    // bring the sum to at least 1,800,000.
    EXPECT_LT(Value(GameParamType::Soft), 2 * 900000);
    EXPECT_FALSE(IsListOpen());
}

TEST_F(TaskSystemTest, ABoxIsClaimedOnlyFromTheList) {
    BeginWith({Row(BuryCorpses, 0, 0, 1, "Box-1-1;Hard-7")});
    Send(BuryCorpses);
    TapAndWait("TaskButton");
    // The first tap opened the list. In the test above a second one claims the reward; here the
    // box in the reward keeps the task completed but unpaid, with the list still open.
    TapAndWait("TaskButton");
    EXPECT_TRUE(IsListOpen());
    EXPECT_TRUE(Current().IsCompleted());
    const float gems = Value(GameParamType::Hard);
    TapAndWait("Task/Footer/Claim");
    EXPECT_EQ(Value(GameParamType::Hard), gems + 7);
}

// The reward and the mark that it was taken reach the file together: a second claim pays nothing, and a kill at once
// neither loses the reward nor offers it again. The list and the bar take it in these two ways.
TEST_F(TaskSystemTest, ATakenRewardIsPaidOnceAndKeptWithItsMarkByAKill) {
    const std::vector<std::function<bool(TaskSystem&, GameTask&)>> claims{
        [](TaskSystem& tasks, GameTask& task) { return tasks.CollectReward(task, GetCurrencyPlace::Quest); },
        [](TaskSystem& tasks, GameTask& task) { return tasks.CollectRewardAndStartNext(task); },
    };
    // Each of the two claims uses up one BuryCorpses row; the third row gives the second claim a
    // task to move on to, so that the chain does not repeat its last row.
    BeginWith({Row(BuryCorpses, 0, 0, 1), Row(BuryCorpses, 0, 0, 1), Row(EmbalmCorpses, 0, 0, 5)});
    for (int next = 2; const auto& claim : claims) {
        EXPECT_FALSE(claim(*_chain, Current())) << "not yet completed";
        Send(BuryCorpses);
        // The task is held by reference because Current() may already be the next one after the
        // first claim, and the second claim has to be tried on the same task.
        GameTask& task = Current();
        const float gems = Value(GameParamType::Hard);
        EXPECT_TRUE(claim(*_chain, task));
        EXPECT_FALSE(claim(*_chain, task));
        EXPECT_EQ(Value(GameParamType::Hard), gems + 7);
        Kill();
        Begin();
        EXPECT_EQ(Value(GameParamType::Hard), gems + 7);
        // The expected id is 2 after the first claim and 3 after the second, so the mark on the
        // paid task survived as well as the gems.
        EXPECT_EQ(Current().ID(), next++);
    }
}

TEST_F(TaskSystemTest, ARestartKeepsTheCountAndMovesOnFromAPaidTask) {
    BeginWith({Row(BuryCorpses, 0, 0, 5), Row(EmbalmCorpses, 0, 0, 5)});
    // The argument is how many are counted at once: 3 of 5 now, and the 2 sent after the restart
    // complete the task.
    Send(BuryCorpses, {3});
    Begin();
    EXPECT_THAT(ShownTexts(), Contains("3/5"));

    Send(BuryCorpses, {2});
    // Finish marks the task but does not move the chain, so it is the next launch that has to step
    // past it to task 2.
    Current().Finish();
    Begin();
    EXPECT_EQ(Current().ID(), 2);
    EXPECT_EQ(_chain->LastTaskId(), 2);
}

// A location without a chain of its own, like the event's town, reads back what it wrote, however often it is entered.
TEST_F(TaskSystemTest, ALocationWithoutAChainKeepsItsPlaceInItAcrossVisits) {
    BeginWith({Row(BuryCorpses, 0, 0, 5)});
    for (int visit = 0; visit < 3; ++visit) {
        MoveTo(Fair);
        // Twice the save period, so that a save by the clock falls within the visit and not just
        // the one on leaving.
        Play(2 * SaveSystem::SAVE_TIME);
        MoveTo(FirstLocation);
    }
    const FileText town = GetFiles().Read("level_lte_192");
    ASSERT_EQ(town.status, FileText::Status::Read);
    // The place must still read 0 after three visits; a number shifted on writing or reading would
    // have drifted by now.
    EXPECT_THAT(town.text, testing::HasSubstr(R"("LastTaskId":0,)"));
    EXPECT_EQ(Current().ID(), 1);
}

TEST_F(TaskSystemTest, WhatThePlayerHasAlreadyCompletesATaskAsItStarts) {
    // The first three rows ask for what the player has or gets below, the fourth names an item
    // that does not exist, and the fifth counts a total kept outside the task.
    BeginWith({Row(BuyRoom, Embalming, 0, 0), Row(BuyRoomItem, Embalming, 1, 0), Row(ReachItemLevel, Embalming, 1, 3),
               Row(ReachItemLevel, Embalming, 999, 3), Row(ReachBuriedCorpses, 0, 0, 9)});
    EXPECT_THAT(TaskAnalytics(), testing::IsEmpty()) << "the first one, while loading, does so silently";
    // Done while the first task is current, so the level asked by the third row is reached before
    // that row starts.
    Table().Upgrade(true, false, 5);
    Param(GameParamType::Corpses).SetValue(4);
    for (int id = 1; id <= 3; ++id) {
        EXPECT_TRUE(Current().IsCompleted()) << id;
        // Clears the completed task and starts the next row, which must find itself completed
        // without any event being sent.
        _chain->ClearTasks(true);
    }
    EXPECT_FALSE(Current().IsCompleted()) << "a missing item breaks nothing";
    // Following a task whose item is missing must do no harm either.
    TapAndWait("TaskButton");
    _chain->ClearTasks(true);
    // The 4 comes from the Corpses value set before this task began, so the progress is the total
    // and not a count from the start of the task.
    EXPECT_EQ(Current().GetProgressText(), "4/9");
}

TEST_F(TaskSystemTest, TheToastShowsThePictureOfEachTask) {
    BeginWith({Row(ReachItemLevel, Embalming, 1, 5), Row(BuyMortician, 0, 0, 1)});
    // The toast is hidden until a task is completed, so the search has to include inactive nodes.
    const auto* toast = Resolve<Scene>().Root().FindInChildren<TaskCompletedUI>(Inactive::Include);
    // Reads the sprite anew on each call, since the same toast serves both tasks.
    const auto picture = [&] { return toast->GetNode().Find("ItemIcon")->Get<Image>()->GetSprite(); };
    const auto& resources = Resolve<GameResources>();
    Table().Upgrade(true, false, 5);
    EXPECT_EQ(picture(), resources.GetRoomIconSprite(Table().Config().Name));
    Current().Finish();
    _chain->ClearTasks(true);
    Send(BuyMortician);
    ASSERT_EQ(Current().ID(), 2);
    ASSERT_TRUE(Current().IsCompleted());
    // This task has no item on the map, so its picture is found by the name of its type instead of
    // by an item's name.
    EXPECT_EQ(picture(), resources.GetRoomIconSprite("BUYMORTICIAN"));
}

TEST_F(TaskSystemTest, FollowingPointsAtTheItemForTenSeconds) {
    BeginWith({Row(ReachItemLevel, Embalming, 1, 5)});
    const auto& arrow = Resolve<TutorialArrow>();
    Tap("TaskButton");
    // Nine seconds are inside the ten of the hint, and the further 1.1 bring the total to 10.1,
    // just past its end.
    Play(9);
    EXPECT_EQ(_chain->FollowingTask(), &Current());
    EXPECT_NE(arrow.Pointer(), nullptr);
    // Following also moves the camera: the table has to lie within 5 pixels of the middle of the
    // screen.
    EXPECT_LT(glm::distance(*PixelOf(Table().GetNode()), Vec2(DefaultSize) / 2.0F), 5);
    Play(1.1);
    EXPECT_EQ(arrow.Pointer(), nullptr);
}

TEST_F(TaskSystemTest, AFollowedItemTaskKeepsTheArrowOnTheUpgradeUntilTheLevelAskedThenOnTheClose) {
    BeginWith({Row(ReachItemLevel, Embalming, 1, 3)});
    // Enough that the price does not stop the upgrades below.
    Param(GameParamType::Soft).SetValue(100000);
    const auto& arrow = Resolve<TutorialArrow>();
    Tap("TaskButton");
    Play(1.1);
    // Taken after the camera has had time to arrive, as the tap needs the place where the table is
    // now drawn.
    const Vec2 table = *PixelOf(Table().GetNode());
    RunScript(fmt::format("tap {} {}\nwait 1", table.x, table.y));
    const auto& window = *Resolve<WindowsSystem>().GetWindow<RoomInfoWindow>();
    ASSERT_TRUE(window.IsOpened());
    const Node& upgrade = window.UpgradeButton().GetNode();
    // One pass for each level still missing. The counter is not read again from the table, so a
    // click without effect leads to the failed check after the loop and not to an endless one.
    for (int level = Table().Level(); level < 3; ++level) {
        ASSERT_NE(arrow.Pointer(), nullptr) << "at level " << level;
        EXPECT_TRUE(arrow.Pointer()->IsWithin(upgrade)) << "at level " << level;
        window.UpgradeButton().SimulateClick();
        Play(0.5);
    }
    EXPECT_EQ(Table().Level(), 3);
    EXPECT_TRUE(Current().IsCompleted());
    ASSERT_NE(arrow.Pointer(), nullptr);
    EXPECT_TRUE(arrow.Pointer()->IsWithin(window.CloseButton()->GetNode()));
}

TEST_F(TaskSystemTest, ARoomWhoseItemsAreNotRaisedLeadsToTheCheapestOfThemAndOnlyThenToItself) {
    BeginWith({Row(UpgradeRoom, Embalming, 0, 0), Row(UpgradeCountRoomItem, 0, 0, 10)});
    const auto& hints = Resolve<TaskHints>();
    RoomView& room = *Table().Room();
    ASSERT_FALSE(room.CanUpgrade());
    const RoomItemView* first = hints.GoalItem(Current());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Room(), &room);
    for (RoomItemView* item : Resolve<RoomsFactory>().GetRoomItems(RoomType::Embalming)) {
        // Leaves out items that cannot be the goal: those the level does not yet allow, those
        // bought for hard currency and those at their cap. The rest must not be cheaper than the
        // item chosen.
        if (item != first && item->IsEnoughLevel() && !item->Config().BoughtForHard && !item->IsCapLevel()) {
            EXPECT_LE(first->Price(), item->Price()) << item->Config().Name;
        }
    }
    for (RoomItemView* item : Resolve<RoomsFactory>().GetRoomItems(RoomType::Embalming)) {
        // Either condition ends the loop: an item at its cap needs no more, and one the level does
        // not allow cannot go further.
        while (!item->IsCapLevel() && item->IsEnoughLevel()) {
            item->Upgrade(true, false, 1);
        }
    }
    ASSERT_TRUE(room.CanUpgrade());
    // With no item left to raise, the hint falls back on the focus point of the room itself.
    EXPECT_EQ(hints.GoalItem(Current()), nullptr);
    EXPECT_EQ(hints.GoalOf(Current(), 1).place, Resolve<MapPointsFactory>().GetFocusPoint(RoomType::Embalming));
}

TEST_F(TaskSystemTest, WhileTheFreeBoxWaitsTheBoxHintPointsAtTheCrematorium) {
    BeginWith({Row(BoxOpened, 0, 0, 1)});
    const auto& store = *Resolve<WindowsSystem>().GetWindow<StoreWindow>();
    ASSERT_NE(store.GetFirstBoxOffer(), nullptr);
    store.GetFirstBoxOffer()->GetBoxTimer().Play();
    Tap("TaskButton");
    Play(1.1);
    const Node* arrow = Resolve<TutorialArrow>().Pointer();
    ASSERT_NE(arrow, nullptr);
    // The arrow must be outside the main window, so it points into the world and not at a button
    // of the bar.
    EXPECT_EQ(arrow->FindInParents<MainWindow>(Inactive::Include), nullptr);
    const Node& crematorium = Resolve<RoomsFactory>().GetRoom(RoomType::Cremation)->GetNode();
    EXPECT_LT(glm::distance(*PixelOf(crematorium), Vec2(DefaultSize) / 2.0F), 5);
}

TEST_F(TaskSystemTest, AHintStaysUntilThreeSecondsAfterTheLastTap) {
    BeginWith({Row(GotTokens, 0, 0, 5)});
    Tap("TaskButton");
    Play(2);
    Tap("TaskButton");
    // By now 4.8 seconds have passed since the first tap but 2.8 since the second, so the hint
    // shows only if the second tap began the three seconds again. One more second makes 3.8.
    Play(2.8);
    EXPECT_NE(FindShown("TaskButton/Hint"), nullptr);
    Play(1);
    EXPECT_EQ(FindShown("TaskButton/Hint"), nullptr);
}

TEST_F(TaskSystemTest, TheBarIsGoneWhereThereIsNoChainAndBackWhereThereIs) {
    BeginWith({Row(BuryCorpses, 0, 0, 5)});
    Send(BuryCorpses, {2});
    // The rows built by Row belong to FirstLocation, so Village has no task to show.
    MoveTo(Village);
    EXPECT_EQ(FindShown("TaskButton"), nullptr);
    MoveTo(FirstLocation);
    EXPECT_NE(FindShown("TaskButton"), nullptr);
}

} // namespace

} // namespace qa
