/*
 * Follows limited-time offers from their start to their end: by a condition or a direct call,
 * through the window, the HUD and the store, up to a purchase or the last second. The fixture
 * replaces the offers of the balance by three short ones, so that whole lives and pauses can be
 * played in seconds. TimeOffersFactory holds the state of the offers, and the tests compare it
 * with the views that hang on it. Starting, closing and waiting are done in a fixed order, because
 * only one offer's window shows at a time and a later one waits for it.
 */
#include <fmt/core.h>

#include "engine/ui/RectTransform.h"
#include "game/core/CoreTest.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/monetization/timeoffers/TimeOffersPanels.h"
#include "game/monetization/timeoffers/TimeOffersWindow.h"
#include "game/save/GameRecords.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

using enum GameParamType;

class TimeOffersTest : public CoreTest {
protected:
    /// 100 units of 0.6 s: a minute.
    static constexpr int Life = 100;
    // Ten of the same units, thus six seconds between two showings.
    static constexpr int ReShow = 10;

    void SetUp() override {
        // Has to be set before Begin, which loads the balance; games begun again later in a test
        // get the same rows.
        _editBalance = [](BalanceConfig& balance) {
            balance.TimeOfferConfig.clear();
            // The offers live for one, two and three minutes, and the third belongs to events.
            // Their prefabs are mixed so that both kinds of window and both kinds of store card
            // are in use.
            for (const int id : {1, 2, 3}) {
                TimeOfferConfig& row = balance.TimeOfferConfig.emplace_back();
                row.TimeOfferId = id;
                row.IsEvent = id == 3;
                row.LabelKey = "TIME_OFFER_101";
                row.TimeOffer = Life * id;
                row.ReShowTime = ReShow;
                row.NamePrefabMiniOffer = "TimeOfferMini";
                row.NamePrefabBigOffer = id == 2 ? "TimeOfferBig" : "TimeOfferBigCard";
                row.NamePrefabShopOffer = id == 3 ? "TimeOfferShop" : "TimeOfferShopCard";
                row.ShopId = "time_offer_101";
                row.Rewards = {{Hard, 0, 500}, {AdTickets, 0, 10}};
            }
            balance.TimeOfferSpawn.clear();
            // Only the first offer has a condition: two upgrades of room items. The others start
            // when a test calls StartTimeOffer.
            TaskConfig& condition = balance.TimeOfferSpawn.emplace_back();
            condition.ID = 1;
            condition.TaskType = GameEvents::UpgradeCountRoomItem;
            condition.Var3 = "2";
            condition.Class = TaskClass::TimerOffer;
        };
        Begin();
        _flags->Set(GameFlag::TutorialFinished);
    }

    TimeOffersWindow& Window() const { return *_windows->GetWindow<TimeOffersWindow>(); }

    Inject<TimeOffersFactory> _offers;
    Inject<WindowsSystem> _windows;
};

TEST_F(TimeOffersTest, AnOfferStartsByItsConditionAndLeavesTheHudAndTheStoreWhenItsTimeIsUp) {
    for (int upgrade = 0; upgrade < 2; ++upgrade) {
        // Checked before each of the two upgrades, so an offer that started after the first would
        // be caught.
        EXPECT_EQ(_offers->GetEntity(1), nullptr);
        Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeCountRoomItem);
    }
    TimeOfferEntity* offer = _offers->GetEntity(1);
    ASSERT_NE(offer, nullptr);
    Play(1);
    EXPECT_EQ(Window().CurrentEntity(), offer) << "the first start shows it";
    ASSERT_TRUE(offer->MinView);
    // One second is 1.67 units, which leaves 98.33 of the 100, shown as 98.
    EXPECT_EQ(offer->GetTimeToEnd(), PrettyPrint::ToTimeStr(Life - 2, 3, true, true));

    // Makes 58 seconds, two short of the minute; the 2.5 after it make 60.5, just past the end.
    Play(57);
    EXPECT_TRUE(offer->IsNeedShow());
    EXPECT_TRUE(offer->MinView);
    EXPECT_TRUE(offer->StoreView);
    Play(2.5);
    EXPECT_FALSE(offer->IsNeedShow());
    EXPECT_FALSE(offer->MinView);
    EXPECT_FALSE(offer->StoreView);
    Window().Close();
    Play(1);
    // The entity outlives its time, so it can still be asked to open; the request must then do
    // nothing.
    _offers->OpenEntity(*offer, false);
    Play(1);
    EXPECT_TRUE(Window().IsClosed()) << "an offer that has ended does not show";
}

TEST_F(TimeOffersTest, ItsConditionCountsOnlyWhereTheOfferIsSold) {
    const auto upgrade = [] {
        for (int upgrade = 0; upgrade < 2; ++upgrade) {
            Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeCountRoomItem);
        }
    };
    MoveTo(Fair);
    // As many upgrades as the condition wants, so if they counted here the offer would already
    // have started.
    upgrade();
    EXPECT_EQ(_offers->GetEntity(1), nullptr) << "the town's upgrades do not start an offer sold at home";
    MoveTo(Village);
    upgrade();
    EXPECT_NE(_offers->GetEntity(1), nullptr);
}

TEST_F(TimeOffersTest, ABoughtOfferLeavesAtOnceAndStaysBoughtAfterAVisitToAnEventAndARestart) {
    _offers->StartTimeOffer(1);
    Play(1);
    MoveTo(Fair);
    MoveTo(Village);
    // Fetched after the two moves, not before them, as the test is about the state that the visit
    // leaves behind.
    TimeOfferEntity* offer = _offers->GetEntity(1);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->IsNeedShow());
    // Reports the purchase directly, without the dialog, so only what the offer does about it is
    // tested.
    _offers->OnPurchased(1);
    EXPECT_FALSE(offer->IsNeedShow());
    EXPECT_FALSE(offer->MinView);
    // Time for the purchase to be saved, since the kill saves nothing on its way out.
    Play(4);

    Kill();
    Begin();
    const std::vector<TimeOffersData> records = _offers->Data();
    // A single record: the restart must neither lose the bought offer nor add a fresh one beside
    // it.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_TRUE(records[0].IsBuy);
    ASSERT_NE(_offers->GetEntity(1), nullptr);
    EXPECT_FALSE(_offers->GetEntity(1)->IsNeedShow());
}

TEST_F(TimeOffersTest, APurchaseInTheStorePaysAndTakesTheCardsDownAtOnce) {
    _offers->StartTimeOffer(1);
    Play(1);
    TimeOfferEntity* offer = _offers->GetEntity(1);
    ASSERT_TRUE(Window().IsOpened());
    const float hard = Value(Hard);
    Tap("TimeOffers/Window/Content/TimeOfferBigCard/Body/Buy");
    Play(1);
    Tap("TestPurchase/Sheet/Items/Buttons/Buy");
    Play(1);
    // The 500 gems come from the reward row in SetUp. Unlike the test before it, this one pays
    // through the window's button and the store's dialog.
    EXPECT_EQ(Value(Hard), hard + 500);
    EXPECT_FALSE(offer->IsNeedShow());
    EXPECT_FALSE(offer->MinView);
    EXPECT_FALSE(offer->StoreView);
}

TEST_F(TimeOffersTest, AnOfferForAnIdlePlayerStartsAfterTwoSpellsWithoutBuilding) {
    auto& conditions = Resolve<GameBalanceConfigs>().EditBalance().TimeOfferSpawn;
    conditions.front().TaskType = GameEvents::NotFollowTask;
    // Built anew with the location, now that the tutorial is over: the first spell is a minute long.
    MoveTo(Fair);
    MoveTo(Village);
    // The upgrade comes at 58 seconds, two before the first spell would have counted. From then on
    // a spell takes 30 seconds, so one is complete at 88 and the second, after the upgrade at 89,
    // at 119. The pairs of 29 and 2 seconds step from just before those moments to just after
    // them.
    Play(58);
    const auto upgrade = [] { Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, GameEvents::UpgradeRoom); };
    upgrade();
    Play(29);
    EXPECT_EQ(_offers->GetEntity(1), nullptr) << "building cut the first spell short";
    Play(2);
    EXPECT_EQ(_offers->GetEntity(1), nullptr);
    // Building cuts short only the spell that is running: the one already complete still counts,
    // or the offer would not start after one more.
    upgrade();
    Play(29);
    EXPECT_EQ(_offers->GetEntity(1), nullptr);
    Play(2);
    EXPECT_NE(_offers->GetEntity(1), nullptr);
}

TEST_F(TimeOffersTest, AnOfferThatPopsUpByItselfPointsTheWayBackOutAndOneOpenedAgainDoesNot) {
    const auto& arrow = Resolve<TutorialArrow>();
    _offers->StartTimeOffer(1);
    Play(1);
    ASSERT_TRUE(Window().IsOpened());
    ASSERT_NE(arrow.Pointer(), nullptr);
    // The pointer hangs under the button it points at, so its parent tells which one that is.
    EXPECT_EQ(arrow.Pointer()->Parent()->Name(), "Close");
    EXPECT_TRUE(arrow.Pointer()->IsWithin(Window().GetNode()));
    Window().Close();
    Play(1);
    EXPECT_EQ(arrow.Pointer(), nullptr) << "it goes with the window";
    _offers->OpenEntity(*_offers->GetEntity(1), false);
    Play(1);
    ASSERT_TRUE(Window().IsOpened());
    EXPECT_EQ(arrow.Pointer(), nullptr);
}

TEST_F(TimeOffersTest, ItIsShownAgainOnlyWhenItsPauseIsOver) {
    _offers->StartTimeOffer(1);
    Play(1);
    Window().Close();
    Play(1);
    std::vector<bool> shown;
    // Each round plays one second more than its wait, so the requests come at 0, 1, 5 and 8.5
    // seconds. The last is only 3.5 after a refused one, which shows that a refused request does
    // not begin the pause anew.
    for (const double wait : {0.0, 0.0, 3.0, 2.5}) {
        Play(wait);
        _offers->ReshowTimeOffer(1);
        Play(0.5);
        shown.push_back(Window().IsOpened());
        Window().Close();
        Play(0.5);
    }
    // The first request after a start shows it at once; then it waits for its pause of six seconds.
    EXPECT_THAT(shown, testing::ElementsAre(true, false, false, true));
}

TEST_F(TimeOffersTest, AFirstShowCalledOffWhileItWaitedComesOnceTheScreenIsFreeAndOnlyOnce) {
    _windows->OpenWindow<StoreWindow>();
    Play(1);
    _offers->StartTimeOffer(1);
    Play(1);
    EXPECT_FALSE(Window().IsOpened()) << "it waits for the store";
    // Set before the store closes, so that the waiting offer finds a tutorial running at the
    // moment the screen becomes free.
    _flags->Set(GameFlag::TutorialRunning);
    _windows->CloseAllWindows();
    Play(4);
    EXPECT_FALSE(Window().IsOpened()) << "called off with the store, it does not break into a tutorial";
    _flags->Remove(GameFlag::TutorialRunning);
    Play(1);
    EXPECT_EQ(Window().CurrentEntity(), _offers->GetEntity(1)) << "it comes once nothing else shows";
    Window().Close();
    Play(4);

    _windows->OpenWindow<StoreWindow>();
    Play(1);
    // Started behind the store and never seen before the game quits, so the showing it is still
    // owed has to be in the save.
    _offers->StartTimeOffer(2);
    Play(1);
    Quit();
    Begin();
    Play(1);
    EXPECT_EQ(Window().CurrentEntity(), _offers->GetEntity(2)) << "the game ended before it was seen";
    Window().Close();
    Play(4);
    // Offer 1 is running as well, so a first showing that was not remembered would come up now.
    EXPECT_FALSE(Window().IsOpened()) << "the first offer was seen once";
}

TEST_F(TimeOffersTest, AnEventOfferCountsDownEverywhereButShowsOnlyInAnEvent) {
    _offers->StartTimeOffer(3);
    Play(1);
    EXPECT_TRUE(Window().IsClosed());
    TimeOfferEntity* offer = _offers->GetEntity(3);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->MinView);
    EXPECT_FALSE(offer->MinView->GetNode().IsActive()) << "the HUD shows no offer of the event in a main location";
    // Opens and closes the store around the check. A missing card and a hidden one both count as
    // not shown.
    const auto inStore = [&] {
        StoreWindow* store = _windows->OpenWindow<StoreWindow>();
        Play(1);
        const bool shown = offer->StoreView && offer->StoreView->GetNode().IsActive();
        store->Close();
        Play(1);
        return shown;
    };
    EXPECT_FALSE(inStore()) << "nor does the store, where its button would do nothing";
    MoveTo(Fair);
    // The offer was started before the move, so its view has to appear without another start.
    EXPECT_TRUE(offer->MinView->GetNode().IsActive());
    EXPECT_TRUE(inStore());
    _offers->OpenEntity(*offer, false);
    Play(1);
    EXPECT_EQ(Window().CurrentEntity(), offer);
}

TEST_F(TimeOffersTest, TheStoreCardOpensItsOfferInFrontOfTheStoreAndClosingItLeavesTheStore) {
    _offers->StartTimeOffer(1);
    Play(1);
    Window().Close();
    Play(1);
    StoreWindow* store = _windows->OpenWindow<StoreWindow>();
    Play(1);
    TimeOfferEntity* offer = _offers->GetEntity(1);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->StoreView);
    // The path is taken from the card itself, as the store places it and the test need not know
    // where.
    RunScript(fmt::format("tap {}/Buy\nwait 1", offer->StoreView->GetNode().Path()));
    ASSERT_TRUE(Window().IsOpened());
    // A tap lands on what is in front, so the offer's close button is only pressed when nothing covers it.
    const Node* close = Window().GetNode().Find("TimeOfferBigCard/Header/Close");
    ASSERT_NE(close, nullptr);
    RunScript(fmt::format("tap {}\nwait 1", close->Path()));
    EXPECT_TRUE(Window().IsClosed());
    // The offer was opened over the store, so closing it must not take the store along.
    EXPECT_TRUE(store->IsOpened());
}

TEST_F(TimeOffersTest, TheHudBringsEveryCardIntoViewInTurn) {
    _offers->StartTimeOffer(1);
    _offers->StartTimeOffer(2);
    // The second offer's window waits for the first's.
    for (int offer = 0; offer < 2; ++offer) {
        Play(1);
        Window().Close();
    }
    // Inactive nodes are included, as the panel might be hidden at the moment of the search.
    auto* panel = Resolve<Scene>().Root().FindInChildren<TimeOffersMiniPanel>(Inactive::Include);
    ASSERT_NE(panel, nullptr);
    std::vector<int> shown;
    // Together with the two seconds above this takes 39.5, so the first offer, which lives for 60,
    // is still there at the last turn.
    for (int turn = 0; turn < 3; ++turn) {
        Play(12.5);
        shown.push_back(panel->CurrentElement());
    }
    EXPECT_THAT(shown, testing::ElementsAre(1, 0, 1));
}

TEST_F(TimeOffersTest, AStoreCardShowsAllItsRewardsAtEveryOpening) {
    _offers->StartTimeOffer(3);
    Play(1);
    TimeOfferEntity* offer = _offers->GetEntity(3);
    ASSERT_NE(offer, nullptr);
    // The second opening is the one that matters: rewards added again to a card that was kept
    // would make four, and rewards cleared but not rebuilt none.
    for (int opening = 0; opening < 2; ++opening) {
        StoreWindow* store = _windows->OpenWindow<StoreWindow>();
        Play(1);
        ASSERT_TRUE(offer->StoreView);
        const Node* rewards = offer->StoreView->GetNode().Find("Rewards");
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->ChildCount(), 2);
        store->Close();
        Play(1);
    }
}

} // namespace

} // namespace qa
