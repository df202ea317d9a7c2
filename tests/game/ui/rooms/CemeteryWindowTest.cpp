/*
 * Works the cemetery window's two pages, staff and plots, and checks prices, seats, building
 * timers and the buttons that tutorials point at. SetUp just skips the tutorial; each test calls
 * Begin itself, so that a change to the balance can be put into _editBalance beforehand. Open then
 * brings the window up with a known sum of Soft, from which the tests work out what a click has
 * cost. Most clicks go straight to the buttons, and time is played where a building has to
 * progress.
 */
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CemeteryStaffView.h"
#include "game/ui/rooms/CemeteryWindow.h"
#include "game/ui/rooms/CemeteryWindowItem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class CemeteryWindowTest : public CoreTest {
protected:
    static constexpr float Money = 100000;

    void SetUp() override { Set("SkipTutorial", "true"); }

    CemeteryWindow& Window() { return *_windows->GetWindow<CemeteryWindow>(); }

    // Sets the money last, after the window is open, so that a test starts from exactly 100000. A
    // test that wants another sum has to set it after this call.
    void Open(const Arguments& arguments = {}) {
        _windows->CloseAllWindows();
        Play(1);
        _windows->OpenWindow<CemeteryWindow>(arguments);
        Play(0.5);
        Param(GameParamType::Soft).SetValue(Money);
    }

    RoomItemView& LastPlot() { return *_rooms->GetRoomItems(RoomType::Cemetery).back(); }

    // Finds the row whose Item is the given plot. The result is dereferenced unchecked, so the
    // plot must have a row in the window.
    CemeteryWindowItem& RowOf(const RoomItemView& plot) {
        return **std::ranges::find(Window().Rows(), &plot, &CemeteryWindowItem::Item);
    }

    Inject<RoomsFactory> _rooms;
    Inject<WindowsSystem> _windows;
};

TEST_F(CemeteryWindowTest, HiresUpToTheSeatsAndTrainsOnlyWhoIsHired) {
    Begin();
    Open();
    CemeteryStaffView& gardeners = Window().Gardeners();
    ASSERT_EQ(gardeners.Count(), 0);
    EXPECT_FALSE(gardeners.TrainButton().Interactable());

    // Read before the click, as the price that this click will charge.
    const float hirePrice = gardeners.HirePrice();
    gardeners.HireButton().SimulateClick();
    EXPECT_FLOAT_EQ(Value(GameParamType::Soft), Money - hirePrice);
    EXPECT_THAT(_tasks, Contains(HasSubstr("BuyGardener")));

    const float trainPrice = gardeners.TrainPrice();
    gardeners.TrainButton().SimulateClick();
    EXPECT_EQ(gardeners.Item()->Level(), 2);
    // Training one trade must leave the other at its level.
    EXPECT_EQ(Window().Morticians().Item()->Level(), 1);
    EXPECT_FLOAT_EQ(Value(GameParamType::Soft), Money - hirePrice - trainPrice);
    EXPECT_THAT(_tasks, Contains(HasSubstr("TrainGardener")));

    // Presses on past the limit on purpose: the count must stop at the room's Seats value, and the
    // button must then be disabled.
    for (int presses = 0; presses < 5; ++presses) {
        gardeners.HireButton().SimulateClick();
    }
    EXPECT_EQ(gardeners.Count(), _rooms->GetParamCurrentValue(RoomType::Cemetery, GameParamType::Seats));
    EXPECT_FALSE(gardeners.HireButton().Interactable());

    // Without money the click on the training button must change nothing, so the level stays at 2.
    Param(GameParamType::Soft).SetValue(0);
    gardeners.TrainButton().SimulateClick();
    EXPECT_EQ(gardeners.Item()->Level(), 2);
    EXPECT_THAT(Window().GetNode().Find("Gardeners/Facts/Cycle")->Get<Text>()->GetText(),
                ::testing::Not(HasSubstr("sprite")));
}

TEST_F(CemeteryWindowTest, OpensAtTheTappedPlotWhichIsBoughtAndSpedUp) {
    // Has to be set before Begin, which starts the game with the edited balance.
    _editBalance = [](BalanceConfig& balance) { balance.ReduceImprovementTime = 100; };
    Begin();
    _flags->Set(GameFlag::AllAdsRemoved);
    RoomItemView& plot = LastPlot();
    Open({&plot});
    // Exactly the price of the plot, so the purchase succeeds with nothing to spare. It comes
    // after Open, which would overwrite it with 100000.
    Param(GameParamType::Soft).SetValue(plot.Config().Price);
    Param(GameParamType::Hard).SetValue(1000);
    Node& row = RowOf(plot).GetNode();

    RunScript(fmt::format("tap {0}/Status/Buy\nwait 0.2\ntap {0}/Reduce/WatchAd\nwait 0.2", row.Name()));
    ASSERT_NE(plot.BuildingTimer(), nullptr);
    // The free speed-up brings the timer to the 100 set in the balance; the tolerance of 2 covers
    // the time that the script plays.
    EXPECT_NEAR(plot.BuildingTimer()->CurrentValue(), 100, 2);
    EXPECT_FALSE(row.Find("Reduce")->IsActive()) << "without ads a timer has one free speed-up";

    // While the plot is being built, the same button finishes it for Hard, which is why that falls
    // below 1000.
    RowOf(plot).BuyButton().SimulateClick();
    Play(0.1);
    EXPECT_TRUE(plot.IsBought());
    EXPECT_LT(Value(GameParamType::Hard), 1000);
    EXPECT_TRUE(row.Find("Built")->IsActive());
}

TEST_F(CemeteryWindowTest, CarriesOnTheHintOfAFollowedTask) {
    for (const GameEvents goal : {GameEvents::BuyGravePlaces, GameEvents::BuyGardener}) {
        _editBalance = [goal](BalanceConfig& balance) { balance.Tasks.front().TaskType = goal; };
        Begin();
        auto& tasks = Resolve<TaskSystem>();
        // Followed before the window opens, because the opening picks the page by the followed
        // task and then clears it: plots for BuyGravePlaces, staff for BuyGardener.
        tasks.FollowTask(*tasks.GetCurrentTask());
        Open();
        EXPECT_EQ(tasks.FollowingTask(), nullptr);
        EXPECT_EQ(Window().ShowsPlots(), goal == GameEvents::BuyGravePlaces);
    }
    // The game of the loop's last round, BuyGardener, is still running, so the arrow must hang on
    // the gardeners' hire button.
    EXPECT_EQ(Resolve<TutorialArrow>().Pointer()->Parent(), &Window().Gardeners().HireButton().GetNode());
}

TEST_F(CemeteryWindowTest, WithoutASeatTheWayToAnotherGraveDiggerGoesThroughThePlotThatBringsOne) {
    Begin();
    Open();
    CemeteryWindow& window = Window();
    // Fills the seats until none is free; the loop ends because each hire takes one, which needs
    // the money to last.
    while (window.Morticians().HasFreeSeat()) {
        window.Morticians().HireButton().SimulateClick();
    }
    EXPECT_EQ(window.GetTutorialButton(CemeteryWindow::PlotForSale), nullptr) << "the plots are not shown";
    EXPECT_EQ(window.GetTutorialButton(CemeteryWindow::WorkersPage), nullptr) << "the workers are shown";
    // With no free seat the way leads to the page with the plots. GetTutorialButton gives null for
    // a step that doesn't apply at the moment, as the two checks above show.
    BaseButton* plots = window.GetTutorialButton(CemeteryWindow::PlotsPageForSeat);
    ASSERT_EQ(plots, &window.ItemsButton());

    plots->SimulateClick();
    BaseButton* buy = window.GetTutorialButton(CemeteryWindow::PlotForSale);
    ASSERT_NE(buy, nullptr);
    buy->SimulateClick();
    EXPECT_EQ(window.GetTutorialButton(CemeteryWindow::PlotForSale), nullptr) << "it is being built";
    // Long enough for the plot to be finished. Its seat then makes the step back to the staff page
    // apply.
    Play(10);
    EXPECT_TRUE(window.Morticians().HasFreeSeat());
    ASSERT_EQ(window.GetTutorialButton(CemeteryWindow::WorkersPage), &window.WorkersButton());
    window.WorkersButton().SimulateClick();
    EXPECT_EQ(window.GetTutorialButton(CemeteryWindow::PlotsPageForSeat), nullptr) << "a seat is free";
    EXPECT_TRUE(window.Morticians().HireButton().Interactable());
}

TEST_F(CemeteryWindowTest, HidesTheRowsOfPlotsThatALocationLacks) {
    Begin();
    // Opens at a plot of the first location, so its rows have been in use before the move. Any
    // that stayed behind would be found at the end.
    Open({&LastPlot()});
    _windows->CloseAllWindows();
    MoveTo(Village);
    Open();
    Window().ItemsButton().SimulateClick();
    EXPECT_THAT(Window().GetNode().FindAllInChildren<CemeteryWindowItem>(), ::testing::IsEmpty());
}

} // namespace
} // namespace qa
