/*
 * Plays through the windows in which rooms are built, upgraded and have their items raised,
 * checking prices, captions, timers and rewards. A test first shapes the state by editing balance
 * rows, item levels or currencies, then calls Open(), which remembers the window, and presses its
 * buttons by path. State changed behind an open window is picked up by opening it again or tapping
 * its tab. The last test belongs to a different fixture and travels to the event town by script.
 */
#include <set>

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/SceneData.h"
#include "game/core/events/AppEventProvider.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/HardSystem.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/save/LevelRecords.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowTabView.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/NewBuildingWindow.h"
#include "game/ui/rooms/RoomInfoItem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/WorldTest.h"
#include "platform/DateTime.h"
#include "support/GameTest.h"

namespace qa {
namespace {

using enum GameParamType;
using RoomType::Farewell;
using RoomType::Hall;

class RoomWindowsTest : public WorldTest {
protected:
    static BalanceConfig& Balance() { return Resolve<GameBalanceConfigs>().EditBalance(); }
    // The cast allows editing the very row the loaded room reads, so no reload is needed. Edits to
    // an upgrade time must come before StartUpgrade() to shape its timer.
    RoomConfig& RowOf(RoomType type) { return const_cast<RoomConfig&>(Room(type).Config()); }

    // Starts from a screen with no windows and lets the closing and opening play out. _window then
    // points to the new window until the next Open(), and tests still ask it IsClosed() after it
    // has closed.
    template <class Window = RoomInfoWindow>
    void Open(const Arguments& arguments) {
        Resolve<WindowsSystem>().CloseAllWindows();
        Play(1);
        _window = Resolve<WindowsSystem>().OpenWindow<Window>(arguments);
        Play(1);
    }

    void Tap(const std::string& path) { RunScript("tap " + path + "\nwait 0.5"); }
    std::string TextOf(const std::string& path) { return _window->GetNode().Find(path)->Get<Text>()->PlainText(); }
    bool IsEnabled(std::string_view path) { return _window->GetNode().Find(path)->Get<BaseButton>()->Interactable(); }
    // Joins the button's two lines with a bar, so one comparison covers both, as in "MAX|Level".
    std::string Captions(const std::string& button) {
        return TextOf(button + "/Face/Front/Labels/Label") + "|" + TextOf(button + "/Face/Front/Labels/Detail");
    }

    // Sets the three items that count towards the hall's first level, each up to 10. The fourth is
    // left alone, as it asks for room level 2.
    void RaiseHallItems(int first, int second, int third) {
        Item(Hall, 1).SetRoomParams(first, 0, false);
        Item(Hall, 2).SetRoomParams(second, 0, false);
        Item(Hall, 3).SetRoomParams(third, 0, false);
    }

    BaseWindow* _window = nullptr;
};

TEST_F(RoomWindowsTest, TheButtonNamesWhatHoldsAnItemBack) {
    Balance().ItemsCap = {{{}, Hall, 1, 1, 5}, {{}, Hall, 1, 2, 8}};
    CardUI& card = *Resolve<CardsFactory>().GetCardByRoomType(Hall);
    // With the card at 2, the button names the next manager level, 3. Raising the card to 3 allows
    // a single purchase, after which the item's own cap is the answer.
    card.SetCardParams(0, 2, true);
    Open({&Room(Hall)});
    EXPECT_EQ(Captions("BuyItem"), "NEEDS|Manager level:3");
    Tap("Slot4");
    EXPECT_EQ(Captions("BuyItem"), "NEEDS|Level:2");

    card.SetCardParams(0, 3, true);
    Tap("Slot1");
    Tap("BuyItem");
    EXPECT_EQ(Captions("BuyItem"), "MAX|Level");
    EXPECT_FALSE(IsEnabled("BuyItem"));
}

TEST_F(RoomWindowsTest, TheGainsOfAPurchaseRiseInTheirOwnBoxesClearOfTheWordsThere) {
    // What the words of a label take of its rectangle: they stand at its left.
    const auto inked = [](const Text& text) {
        const RectTransform& widget = RectTransform::Require(text);
        Rect rect = widget.WorldRect();
        // PreferredWidth() is in the label's own units, so it is scaled by world width over local
        // width. The minimum keeps the result inside the label's rectangle.
        const float scale = (rect.max.x - rect.min.x) / widget.Size().x;
        rect.max.x = std::min(rect.max.x, rect.min.x + text.PreferredWidth() * scale);
        return rect;
    };
    // The comparisons are strict, so rectangles that merely touch do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // The next level of the hall's first item earns more and works faster.
    const_cast<RoomItemConfig&>(Item(Hall, 1).Config()).Income = 30;
    Open({&Room(Hall)});
    Node& totals = *_window->GetNode().Find("Content/Totals");
    std::vector<Rect> words;
    // Seats gains nothing here, but its words are measured too, since a gain rising from a
    // neighbouring box must not cover them.
    for (const char* box : {"Income", "Cycle", "Seats"}) {
        words.push_back(inked(*totals.Find(fmt::format("{}/Caption", box))->Get<Text>()));
        words.push_back(inked(*totals.Find(fmt::format("{}/Value", box))->Get<Text>()));
    }
    std::set<std::string> seen;
    Tap("BuyItem");
    // Tap() has already waited 0.5 s, so sixteen steps of 0.1 s sample the animation from 0.5 s to
    // 2.0 s.
    for (int step = 0; step < 16; ++step) {
        // The texts rise as they are drawn.
        Resolve<Scene>().PrepareToDraw();
        for (const char* box : {"Income", "Cycle"}) {
            Node* gain = totals.Find(fmt::format("{}/Value/FloatingText", box));
            // A gain may not exist yet or may have finished, and such samples are skipped. The
            // check on the seen texts after the loop keeps the test from passing with nothing
            // sampled.
            if (gain == nullptr || !gain->IsActive()) {
                continue;
            }
            const Text& label = *gain->Find("Label")->Get<Text>();
            seen.insert(label.PlainText());
            const Rect rect = RectTransform::Require(label).WorldRect();
            const Rect own = totals.Find(box)->Get<RectTransform>()->WorldRect();
            SCOPED_TRACE(fmt::format("{} after {} s", label.PlainText(), 0.5 + 0.1 * step));
            EXPECT_TRUE(rect.min.x >= own.min.x && rect.max.x <= own.max.x && rect.min.y >= own.min.y &&
                        rect.max.y <= own.max.y);
            for (const Rect& taken : words) {
                EXPECT_FALSE(overlap(rect, taken));
            }
        }
        Play(0.1F);
    }
    // Exactly two different texts may appear: a plus for income and a minus for the shorter cycle.
    // A text that changed while rising would add a third.
    EXPECT_THAT(seen, testing::UnorderedElementsAre(testing::StartsWith("-"), testing::StartsWith("+")));
}

// A purchase that completes a task may start a tutorial, whose first step points somewhere else.
TEST_F(RoomWindowsTest, APurchaseHidesTheArrowButNotOneThatItSetsOff) {
    RaiseHallItems(5, 5, 5);
    Open({&Room(Hall)});
    auto& arrow = Resolve<TutorialArrow>();
    arrow.Show(Vec3(0));
    Tap("BuyItem");
    EXPECT_EQ(arrow.Pointer(), nullptr);

    // Stands in for a tutorial started by the purchase. The window must hide the old arrow before
    // this event goes out, or it would also remove the arrow shown here.
    Resolve<AppEventProvider>().Channel(AppEventType::Tasks) += {&_owner, [&arrow](GameEvents event, const Arguments&) {
                                                                     if (event == GameEvents::UpgradeRoomItem) {
                                                                         arrow.Show(Vec3(0));
                                                                     }
                                                                 }};
    Tap("BuyItem");
    EXPECT_NE(arrow.Pointer(), nullptr);
}

TEST_F(RoomWindowsTest, OnlyAStarReachedByAPurchasePaysAndOnlyOnce) {
    // Amounts of 1, 20 and 300 make any sum reveal which stars were paid.
    Balance().RoomRewards = {{{}, Hall, Hard, 1, 0, 0}, {{}, Hall, Hard, 20, 0, 0}, {{}, Hall, Hard, 300, 0, 0}};
    const float hard = Value(Hard);
    // The items stand at 29 of 30 levels, so the lower stars are already reached but unpaid.
    // Opening pays nothing, and the one purchase pays the last star alone: 300, not 321.
    RaiseHallItems(9, 10, 10);
    Open({&Room(Hall)});
    EXPECT_EQ(Value(Hard), hard);
    Tap("BuyItem");
    EXPECT_EQ(Value(Hard), hard + 300);

    // Forgetting the received rewards shows that opening the window never pays them out, even with
    // the stars complete.
    Room(Hall).SetRewardReceived(0);
    Open({&Room(Hall)});
    EXPECT_EQ(Value(Hard), hard + 300);
}

TEST_F(RoomWindowsTest, RowsFollowTheSortAndAnEmptySlotCannotBeChosen) {
    // The previous hook is captured before it is replaced and runs first, so the rows it sets up
    // are there to be sorted.
    _editBalance = [yard = _editBalance](BalanceConfig& balance) {
        yard(balance);
        for (RoomItemConfig& row : balance.Items) {
            // Reverses the hall: items 1 to 4 get sort ids 4 to 1. The row added below has 9 and
            // comes last, as a slot without an item.
            row.SortId = row.RoomType == Hall ? 5 - row.ItemId : row.SortId;
        }
        AddItem(balance, Hall, 9, 0).SortId = 9;
    };
    // The hook works during loading, so the game is loaded again; the money and worker for the
    // upgrade are set afterwards.
    KillAndLoad();
    Param(Soft).SetValue(Money);
    Param(MaxWorkers).SetValue(1);
    ASSERT_TRUE(Room(Hall).StartUpgrade());
    Open({&Room(Hall)});
    // A running upgrade makes the window open on its upgrade tab, hence the switch to the items
    // next.
    EXPECT_EQ(static_cast<RoomInfoWindow*>(_window)->SelectedTab(), WindowTabType::RoomUpgrade);
    Tap("ItemsTab");
    std::vector<int> shown;
    for (const RoomInfoItem* row : _window->GetNode().FindAllInChildren<RoomInfoItem>()) {
        // An empty slot has no item, so it is recorded as 0.
        shown.push_back(row->RoomItem() != nullptr ? row->RoomItem()->Id() : 0);
    }
    EXPECT_THAT(shown, testing::ElementsAre(4, 3, 2, 1, 0));
    const std::string chosen = TextOf("Item/Words/Name");
    Tap("EmptySlot");
    EXPECT_EQ(TextOf("Item/Words/Name"), chosen);
    EXPECT_TRUE(_window->GetNode().Find("EmptySlot/Face/Lock")->IsActive());
}

TEST_F(RoomWindowsTest, ALevelWithNothingToRaiseCountsAsFull) {
    Room(Hall).SetRoomParams({.Level = 3});
    Open({&Room(Hall)});
    const auto fill = [this](const std::string& path) {
        return _window->GetNode().Find(path)->Get<Image>()->FillAmount();
    };
    EXPECT_EQ(fill("RoomLevel/Ring"), 1);
    EXPECT_EQ(fill("Stars/Bar/Fill"), 1);
    RaiseHallItems(5, 0, 0);
    Room(Hall).SetRoomParams({.Level = 1});
    Open({&Room(Hall)});
    // Three items of up to 10 levels make 30, of which 5 are raised.
    EXPECT_FLOAT_EQ(fill("RoomLevel/Ring"), 5.0F / 30) << "the share, not the sum";
}

TEST_F(RoomWindowsTest, AnAdRaisesTheItemItWasOfferedForEvenAfterClosing) {
    Item(Hall, 2).SetRoomParams(2, 0, false);
    // With no money, the upgrade button offers an advertisement in place of a purchase.
    Param(Soft).SetValue(0);
    Open({&Room(Hall), &Item(Hall, 2)});
    static_cast<RoomInfoWindow*>(_window)->UpgradeButton().Callback();
    // Closes the window while the advertisement is still to be collected; the reward must still
    // find item 2.
    _window->Close();
    RunScript("wait-for TestAd/Controls/Footer/Collect\ntap Collect");
    EXPECT_EQ(Item(Hall, 2).Level(), 2 + Balance().ReachItemLevelsForAd);

    Open({&Room(Hall), &Item(Hall, 1)});
    static_cast<RoomInfoWindow*>(_window)->UpgradeButton().Callback();
    RunScript("wait-for TestAd/Controls/Footer/Collect\ntap Collect");
    // The item goes from 9 to 10, as the levels granted by an advertisement stop at the cap.
    EXPECT_EQ(Item(Hall, 1).Level(), 10) << "one level short of its cap, an ad gives one";
    EXPECT_EQ(Captions("BuyItem"), "MAX|Level");
}

TEST_F(RoomWindowsTest, ALevelIsBoughtSpedUpAndApplied) {
    RaiseHallItems(10, 10, 9);
    Open({&Room(Hall)});
    Tap("UpgradeTab");
    // 29 of 30 levels is 96.67 percent, shown rounded to 97.
    EXPECT_EQ(Captions("BuyLevel"), "ITEMS RAISED|97%");
    RaiseHallItems(10, 10, 10);
    Tap("UpgradeTab");
    // The same button has two roles: here it starts the timed upgrade, and once the time has been
    // paid off it applies the new level.
    Tap("BuyLevel");

    Param(Hard).SetValue(0);
    Tap("PayHard");
    // Without enough hard currency the window gives way instead of skipping the time. With 5, the
    // skip costs 1 and leaves 4.
    EXPECT_TRUE(_window->IsClosed());
    Param(Hard).SetValue(5);
    Open({&Room(Hall)});
    Tap("PayHard");
    EXPECT_EQ(Value(Hard), 4);
    Tap("BuyLevel");
    EXPECT_EQ(Room(Hall).Level(), 2);
    EXPECT_TRUE(_window->IsClosed());
}

TEST_F(RoomWindowsTest, TicketsShortenAnUpgradeUntilTheLimitIsReached) {
    Balance().ReduceImprovementTime = 60;
    RowOf(Hall).TimerLevel2 = 1000;
    Room(Hall).StartUpgrade();
    const GameProgress& timer = *Room(Hall).BuildingTimer();
    std::vector<AvailableAdParam>& limits = Resolve<GameParamFactory>().AdParams();
    std::ranges::find(limits, AdPlacement::RoomInfo, &AvailableAdParam::Placement)->Count = 1;
    // Two tickets, so that the second refusal comes from the limit of one and not from a lack of
    // tickets.
    Param(AdTickets).SetValue(2);
    Open({&Room(Hall)});

    Tap("WatchAd");
    EXPECT_EQ(Value(AdTickets), 1);
    // 1000 - 60 = 940; the tolerance covers the seconds that pass while the window opens and the
    // taps play out.
    EXPECT_NEAR(timer.LeftValue(), 940, 5);

    Tap("WatchAd");
    EXPECT_THAT(RunScript("dump"), testing::HasSubstr(PrettyPrint::ToLocalized("AD_LIMITED")));
    EXPECT_EQ(Value(AdTickets), 1);
    EXPECT_NEAR(timer.LeftValue(), 940, 5);
}

TEST_F(RoomWindowsTest, WithoutAdsEachUpgradeHasOneFreeSpeedUp) {
    Balance().ReduceImprovementTime = 60;
    RowOf(Hall).TimerLevel2 = 1000;
    _flags->Set(GameFlag::AllAdsRemoved);
    Room(Hall).StartUpgrade();
    Open({&Room(Hall)});
    Tap("WatchAd");
    EXPECT_NEAR(Room(Hall).BuildingTimer()->LeftValue(), 940, 5);
    EXPECT_FALSE(_window->GetNode().Find("WatchAd")->IsActive());
    Open({&Room(Hall)});
    // The free speed-up is tied to the running upgrade, so a newly opened window must not offer it
    // again.
    EXPECT_FALSE(_window->GetNode().Find("WatchAd")->IsActive()) << "the timer remembers it";
}

TEST_F(RoomWindowsTest, TheTimerOfARoomLeftByAnArrowDoesNotReachTheNextRoom) {
    RowOf(Farewell).KeyLocalize = "FAREWELL";
    Room(Farewell).Upgrade();
    Room(Hall).StartUpgrade();
    Open({&Room(Hall)});
    Tap("NextRoom");
    Tap("UpgradeTab");
    // Hall's timer keeps running meanwhile. If the window still listened to it, its progress or
    // end could change the button that now belongs to Farewell.
    Play(25);
    EXPECT_EQ(TextOf("Header/Title"), "Farewell hall");
    EXPECT_FALSE(IsEnabled("BuyLevel"));
}

TEST_F(RoomWindowsTest, AnAdThatEndsABuildingInTheTutorialClosesTheWindow) {
    _flags->Remove(GameFlag::TutorialFinished);
    // One ticket lets WatchAd take effect without an advertisement having to be played and
    // collected.
    Param(AdTickets).SetValue(1);
    Open<NewBuildingWindow>({&Room(Farewell)});
    Tap("Build");
    Tap("WatchAd");
    EXPECT_EQ(Room(Farewell).Level(), 1);
    EXPECT_TRUE(_window->IsClosed());
}

TEST_F(RoomWindowsTest, ARoomWithNoBuildingTimeIsStillPaidFor) {
    RowOf(Farewell).TimerLevel1 = 0;
    Open<NewBuildingWindow>({&Room(Farewell)});
    Tap("Build");
    // With no building time, the press on Build completes the room directly; the price of 500 must
    // still be taken.
    EXPECT_EQ(Room(Farewell).Level(), 1);
    EXPECT_NEAR(Value(Soft), Money - 500, 50);
}

TEST_F(RoomWindowsTest, ARoomThatCannotBeAffordedSaysSoWhenPressed) {
    Param(Soft).SetValue(100);
    Open<NewBuildingWindow>({&Room(Farewell)});
    // The button stays enabled without enough money, because pressing it is what brings up the
    // explanation. The press must neither start a timer nor touch the 100.
    ASSERT_TRUE(IsEnabled("Build"));
    Tap("Build");
    EXPECT_THAT(RunScript("dump"), testing::HasSubstr("NotEnoughCurrencyWindows"));
    EXPECT_EQ(Room(Farewell).BuildingTimer(), nullptr);
    EXPECT_EQ(Value(Soft), 100);
}

TEST_F(RoomWindowsTest, BurialsUnlockARoomWithoutBeingSpent) {
    RowOf(Farewell).CorpsePrice = 50;
    Param(Corpses).SetValue(37);
    Open<NewBuildingWindow>({&Room(Farewell)});
    EXPECT_EQ(Captions("Build"), "BURIALS|37/50");
    EXPECT_FALSE(IsEnabled("Build"));

    // The threshold is inclusive: 50 of 50 is enough. The burials are compared and not deducted,
    // so 50 remain after building.
    Param(Corpses).SetValue(50);
    Open<NewBuildingWindow>({&Room(Farewell)});
    Tap("Build");
    EXPECT_EQ(Room(Farewell).Level(), 1);
    EXPECT_EQ(Value(Corpses), 50);
}

TEST_F(RoomWindowsTest, SkippedTimeCostsWholeMinutesButNeverNothing) {
    Resolve<GameBalanceConfigs>().EditBalance().PriceHardPerMinute = 1;
    // Started minutes are not charged, but the price never drops below 1: 119 seconds cost 1 and
    // 120 cost 2, while 59, 0 and even -5 cost 1.
    for (const auto& [seconds, price] : {std::pair(-5.0F, 1), {0, 1}, {59, 1}, {60, 1}, {119, 1}, {120, 2}}) {
        EXPECT_EQ(Resolve<HardSystem>().GetPriceForTime(seconds), price) << seconds;
    }
}

// The event's town pays in its own cash, and the room window's income says so, as the counters do.
class TownRoomWindowTest : public GameTest {};

TEST_F(TownRoomWindowTest, TheIncomeShowsTheTownsCash) {
    DateTime now;
    ParseText("2026-12-29 12:00:00", now); // a day on which the town is open
    // The clock is set before Start(), so the game already loads on a day when the event is open.
    GetClock().Set(now);
    Start();
    // The script's own check of the location stops a failed journey from being mistaken for a
    // wrong icon.
    RunScript(
        "wait 5\nclose\ntap EventButton/Event/Button\nwait-for Event/Relocate 3\nwait 1\ntap Event/Relocate\n"
        "wait 15\nexpect location == 100\nclose\nopen RoomInfoWindow\nwait 1");
    const Node* icon = Resolve<SceneData>().UI().Find("Room/Window/Content/Totals/Income/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Get<Image>()->GetSprite().Name(), "Soft_Event_100");
    // The counter must use the same sprite as the window, so both have to follow the current
    // location.
    const Node* counter = Resolve<SceneData>().UI().Find("Currencies/Riches/Soft/Icon");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Get<Image>()->GetSprite().Name(), "Soft_Event_100");
}

} // namespace
} // namespace qa
