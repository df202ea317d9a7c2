/*
 * Requests rewarded ads through AdSystem and plays them with a test ad service whose behaviour
 * each test can choose. Request records every answer given to the caller in _outcomes, so a test
 * can tell a paid request from a refused one and from one that got no answer. Currencies, counters
 * and analytics then show whether the reward was given once, and by which way: a watched ad, a
 * ticket, the tutorial or removed ads. Further tests cover limits, failed loading, touches during
 * an ad, the boost ladder and the banner.
 */
#include "engine/render/Camera.h"
#include "game/core/CoreTest.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/data/Reward.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/world/camera/GameCamera.h"
#include "playtest/OnScreen.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

class AdsTest : public CoreTest {
protected:
    void Request(AdPlacement placement) {
        _ads->ShowReward(placement, SpendCurrencyPlace::AdOffer,
                         {&_owner, [this](bool earned) { _outcomes.push_back(earned); }});
    }

    // Waits for the Collect button to appear, which happens when the ad has run its time, and then
    // taps it.
    void WatchToTheEnd() { RunScript("wait-for TestAd/Controls/Footer/Collect\ntap Collect"); }
    TestAdService& Service() { return GetPlatform().GetAds(); }
    // Looks for the localized text in a dump of the screen, so the check holds in whatever
    // language the game runs.
    bool Shows(std::string_view token) {
        return RunScript("dump").find(PrettyPrint::ToLocalized(token)) != std::string::npos;
    }

    Inject<AdSystem> _ads;
    std::vector<bool> _outcomes;
};

TEST_F(AdsTest, AWatchedAdPaysOnceWhateverIsRequestedMeanwhile) {
    // Sets the reward of FirstHard to a known 25 gems.
    _editBalance = [](BalanceConfig& balance) { balance.FirstHardValue = 25; };
    Begin();
    std::vector<bool> heard;
    _ads->OnCompleted += {&_owner, [&](bool earned) { heard.push_back(earned); }};
    const float hard = Value(Hard);
    const int limit = _params->AdParams().front().Count;

    Request(AdPlacement::FirstHard);
    // Made while the first ad is on the screen. It gets no answer in _outcomes, but OnCompleted
    // reports false for it.
    Request(AdPlacement::RoomInfo);
    WatchToTheEnd();

    EXPECT_THAT(_outcomes, ElementsAre(true));
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_EQ(Value(Hard), hard + 25);
    EXPECT_EQ(Value(WatchedAdCounter), 1);
    // Neither request may use up the first row's count of ads.
    EXPECT_EQ(_params->AdParams().front().Count, limit);
    EXPECT_THAT(_analytics, IsSupersetOf({"RewardStart [FirstHard]",
                                          "RewardFinish [FirstHard, test-rewarded, test-creative, 0, 1]"}));
    EXPECT_THAT(_analytics, Contains(StartsWith("RevenuePaidEvent [Rewarded, test-rewarded")).Times(1));
}

TEST_F(AdsTest, AnAdClosedEarlyOrNotDisplayedPaysNothingAndAnotherIsLoaded) {
    Begin();
    const float hard = Value(Hard);
    Request(AdPlacement::FirstHard);
    // The Skip button closes the ad before its reward is earned.
    RunScript("wait 4\ntap Skip");

    Service().SetBehaviour(TestAdBehaviour::DisplayError);
    Step();
    Request(AdPlacement::FirstHard);
    Step(2);

    EXPECT_THAT(_outcomes, ElementsAre(false, false));
    EXPECT_THAT(_analytics, Contains("RewardErrorDisplay [FirstHard, 3, Test network]"));
    EXPECT_EQ(Value(Hard), hard);
    EXPECT_EQ(Value(WatchedAdCounter), 0);
    EXPECT_FALSE(_ads->AdIsShowing());
    // Both the closed ad and the failed one are used up, so a new one has to have been loaded by
    // itself.
    EXPECT_TRUE(_ads->MediationWrapper().RewardAvailable());
}

TEST_F(AdsTest, TicketsTheTutorialAndRemovedAdsPayAtOnce) {
    struct Case {
        float tickets;
        bool tutorial;
        bool removed;
        int ticketsLeft;
        bool reportedFree;
    };
    Begin();
    Resolve<CalculationComponent>().SetCashValue(70);
    // The cases show the order of choice. The tutorial comes first and leaves both tickets; a
    // ticket is spent next, even when ads are removed; the removed ads count only with no ticket
    // left, and only that case is reported as RewardGetWithoutAd.
    for (const Case& test :
         {Case{2, false, false, 1, false}, Case{2, true, false, 2, false}, Case{2, false, true, 1, false},
          Case{0, true, false, 0, false}, Case{0, false, true, 0, true}}) {
        SCOPED_TRACE(testing::Message() << test.tickets << test.tutorial << test.removed);
        Param(AdTickets).SetValue(test.tickets);
        Param(Soft).SetValue(0);
        // Set or removed in every case, so that no flag lingers from the case before.
        test.tutorial ? _flags->Set(GameFlag::TutorialRunning) : _flags->Remove(GameFlag::TutorialRunning);
        test.removed ? _flags->Set(GameFlag::AllAdsRemoved) : _flags->Remove(GameFlag::AllAdsRemoved);
        _analytics.clear();
        _outcomes.clear();

        Request(AdPlacement::FastCash);

        EXPECT_THAT(_outcomes, ElementsAre(true));
        EXPECT_EQ(Value(Soft), 70);
        EXPECT_EQ(_ads->GetTickets(), test.ticketsLeft);
        EXPECT_THAT(_analytics, Contains("RewardGetWithoutAd [FastCash]").Times(test.reportedFree ? 1 : 0));
        EXPECT_THAT(_analytics, Contains(StartsWith("CurrencySpend [tickets, adtickets, FastCash, adoffer, 1, 1"))
                                    .Times(test.ticketsLeft == 1 ? 1 : 0));
    }
    EXPECT_EQ(Value(WatchedAdCounter), 0);
}

TEST_F(AdsTest, AUsedUpLimitRefusesAlsoAfterARestart) {
    _editBalance = [](BalanceConfig& balance) { balance.MaxAdCount = 1; };
    Begin();
    Request(AdPlacement::RoomInfo);
    WatchToTheEnd();
    Begin();
    // The tickets make sure that it is the limit that refuses: a ticket must not get round it, nor
    // be lost to the refused request.
    Param(AdTickets).SetValue(2);

    Request(AdPlacement::RoomInfo);
    EXPECT_TRUE(Shows("AD_LIMITED"));
    // The limit is kept for each placement, so this one is still open. It is paid at once with a
    // ticket, which leaves 1 of 2.
    Request(AdPlacement::BuyNewRoomWindow);

    EXPECT_THAT(_outcomes, ElementsAre(true, false, true));
    EXPECT_EQ(_ads->GetTickets(), 1);
}

TEST_F(AdsTest, WithNoFillThePlayerIsToldAndTheRetryOutlastsAMove) {
    // Set before the launch, because the first ad is already requested while the game loads.
    Service().SetBehaviour(TestAdBehaviour::NoFill);
    Begin();
    Play(1.2);
    Request(AdPlacement::FirstHard);
    EXPECT_THAT(_outcomes, ElementsAre(false));
    EXPECT_TRUE(Shows("NO_AD"));
    EXPECT_THAT(_analytics, Contains("RewardErrorLoaded [None, NoFill, Test network]"));

    // The retry is pending when the location changes; if it were dropped with the old location, no
    // ad would become available after the move.
    MoveTo(Village);
    Service().SetBehaviour(TestAdBehaviour::Normal);
    Play(0.6);
    EXPECT_TRUE(_ads->MediationWrapper().RewardAvailable());
}

TEST_F(AdsTest, TheGameLoadsWithoutTheServiceAndUsesItWhenItComes) {
    for (const TestAdBehaviour behaviour : {TestAdBehaviour::NeverStarts, TestAdBehaviour::Late}) {
        Service().SetBehaviour(behaviour);
        Begin();
        // The launch has to finish without waiting for the service, and a request made before it
        // is ready is answered with a notice.
        EXPECT_FALSE(_ads->MediationWrapper().Inited());
        Request(AdPlacement::FirstHard);
        EXPECT_TRUE(Shows("NO_AD"));
        // Twice the delay of a late service, so the late one has surely started and loaded an ad,
        // while the other must still have none.
        Play(2 * TestAdService::LateSeconds);
        EXPECT_EQ(_ads->MediationWrapper().RewardAvailable(), behaviour == TestAdBehaviour::Late);
    }
}

TEST_F(AdsTest, TheBackgroundDoesNotPauseTheGameDuringAnAd) {
    Begin();
    Request(AdPlacement::RoomInfo);
    GetGame().SetInBackground(true);
    // An ad may put the game into the background by itself, and pausing then could keep the ad
    // from reaching its reward.
    EXPECT_FALSE(_system->GamePaused());
    GetGame().SetInBackground(false);
    WatchToTheEnd();
    EXPECT_THAT(_outcomes, ElementsAre(true));
}

TEST_F(AdsTest, TouchesOnAnAdDoNotReachTheMap) {
    Begin();
    Play(2);
    const Node& camera = Resolve<GameCamera>().GetNode();
    // Copies of the position and size, so that the later state is compared with the one before the
    // gestures.
    const Vec3 before = camera.Position();
    const float size = camera.Get<Camera>()->Size();
    Request(AdPlacement::RoomInfo);
    RunScript("wait 0.1\ndrag 30 300 300 600\ndrag 270 400 100 200\npinch 2\nwait 1");
    EXPECT_EQ(camera.Get<Camera>()->Size(), size);
    EXPECT_EQ(camera.Position(), before);

    // The same drag moves the camera once the ad is closed, which proves that the gestures above
    // would have reached the map without the ad.
    RunScript("tap Skip\ndrag 270 400 100 200");
    EXPECT_NE(camera.Position(), before);
}

TEST_F(AdsTest, TheBoostLadderPaysOnlyWhenFullAndThenStartsAgain) {
    Begin();
    const Reward gems(Hard, 0, 40);
    const std::vector<const IReward*> box{&gems};
    const float hard = Value(Hard);

    // One step short of the 3 needed: the call pays nothing and leaves the counter at 2, so the
    // progress is not lost.
    Param(VideoBoostCounter).SetValue(2, false);
    EXPECT_FALSE(_ads->PayBoostLadder(3, box));
    EXPECT_EQ(Value(Hard), hard);
    EXPECT_EQ(Value(VideoBoostCounter), 2);

    Param(VideoBoostCounter).SetValue(3, false);
    EXPECT_TRUE(_ads->PayBoostLadder(3, box));
    EXPECT_EQ(Value(Hard), hard + 40);
    EXPECT_EQ(Value(VideoBoostCounter), 0);
    // The payment set the counter back to 0, so an immediate second call must not pay again.
    EXPECT_FALSE(_ads->PayBoostLadder(3, box));
    EXPECT_EQ(Value(Hard), hard + 40);
}

TEST_F(AdsTest, TheBannerShowsOnceLoadedAndPaysOnce) {
    Begin();
    std::vector<std::string> heard;
    Service().Banner.LoadFailed += {&_owner, [&] { heard.emplace_back("failed"); }};
    Service().Banner.RevenuePaid += {&_owner, [&] { heard.emplace_back("paid"); }};
    // With no fill the banner reports a failure and stays off the screen; the second ShowBanner
    // must try again and not stay with that failure.
    Service().SetBehaviour(TestAdBehaviour::NoFill);
    Service().CreateBanner("unit", {0, 0, 0, 1});
    Service().ShowBanner();
    Play(1);
    EXPECT_EQ(FindShown("TestBanner"), nullptr);

    Service().SetBehaviour(TestAdBehaviour::Normal);
    Service().ShowBanner();
    Play(1);
    EXPECT_NE(FindShown("TestBanner"), nullptr);
    EXPECT_NEAR(Service().AdaptiveBannerHeight() * Service().ScreenDensity(), 65, 1);
    Service().HideBanner();
    Step();
    EXPECT_EQ(FindShown("TestBanner"), nullptr);
    // Exactly one failure and one payment, in that order: showing and hiding the banner adds no
    // further payment.
    EXPECT_THAT(heard, ElementsAre("failed", "paid"));
}

} // namespace

} // namespace qa
