/*
 * Checks when the banner ad appears, how far it lifts the HUD, and how the interval between
 * interstitials is counted. Most tests write the remote switch and set the ad service's behaviour
 * before Begin, because the answer at the first load decides whether the banner shows. They then
 * compare the manager's state, the node on the screen and the HUD's anchor, which have to agree.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/core/CoreTest.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/ads/BannerADSManager.h"
#include "game/monetization/ads/InterstitialSystem.h"
#include "game/ui/framework/hud/SafeArea.h"
#include "playtest/OnScreen.h"

namespace qa {

namespace {

class BannerTest : public CoreTest {
protected:
    // Writes only the server's side, so the game learns of it at a later fetch; call it before
    // Begin.
    void SetRemoteBanner(bool on) {
        GetFiles().Write(TestRemoteConfig::ServerFile, on ? R"({"banner": true})" : R"({"banner": false})");
    }

    // Looked up at each call instead of being kept, so it also works after another Begin. The
    // scene must hold a manager, as the result is dereferenced.
    static BannerADSManager& Banner() { return *Resolve<Scene>().Root().FindInChildren<BannerADSManager>(); }
    static bool Shown() { return FindShown("TestBanner") != nullptr; }
    /// How much of the screen's height the HUD leaves at the bottom.
    static float HudLift() {
        // The lower anchor is a fraction of the parent's height: a banner of 100 pixels on a
        // screen of 2000 gives 0.05, and no banner gives 0.
        return Resolve<Scene>()
            .Root()
            .FindInChildren<SafeArea>(Inactive::Include)
            ->GetRectTransform()
            .GetAnchors()
            .min.y;
    }
};

TEST_F(BannerTest, TheRemoteSwitchShowsItAtTheFirstLoadAndLiftsTheHudByItsHeight) {
    SetRemoteBanner(true);
    Begin();
    Play(1);
    ASSERT_TRUE(Banner().IsBannerActive());
    EXPECT_TRUE(Shown());
    EXPECT_GT(Banner().HeightPx(), 0);
    EXPECT_FLOAT_EQ(HudLift(), Banner().HeightPx() / static_cast<float>(Resolve<Screen>().PixelSize().y));

    // Paying to remove the ads takes it away at once.
    _flags->Set(GameFlag::AllAdsRemoved, true);
    Step();
    EXPECT_FALSE(Banner().IsBannerActive());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(HudLift(), 0);

    // The remote switch is still on here, so it is the kept flag that holds the banner back after
    // a new start.
    Begin();
    Play(1);
    EXPECT_FALSE(Shown());
}

TEST_F(BannerTest, WithoutAnAnswerOfTheSwitchAtTheFirstLoadItStaysHidden) {
    for (const TestServiceBehaviour behaviour : {TestServiceBehaviour::Late, TestServiceBehaviour::Fails}) {
        SCOPED_TRACE(EnumName(behaviour));
        SetRemoteBanner(true);
        // Drops the stored config, so that no answer left from an earlier pass can stand in for
        // the one that is late or fails.
        GetFiles().Delete(TestRemoteConfig::ActiveFile);
        GetPlatform().GetRemoteConfig().SetBehaviour(behaviour);
        Begin();
        // Runs a second past the late answer: even when it has come, it must not bring up the
        // banner in the middle of play.
        Play(StoredBehaviour::LateSeconds + 1);
        EXPECT_FALSE(Banner().IsBannerActive());
        EXPECT_FALSE(Shown());
        EXPECT_EQ(HudLift(), 0);
    }
    GetPlatform().GetRemoteConfig().SetBehaviour(TestServiceBehaviour::Normal);
    SetRemoteBanner(false);
    Begin();
    Play(1);
    EXPECT_FALSE(Shown());
}

TEST_F(BannerTest, AFailedLoadIsTriedAgainAfterThirtySecondsAlsoAcrossAMove) {
    SetRemoteBanner(true);
    GetPlatform().GetAds().SetBehaviour(TestAdBehaviour::NoFill);
    Begin();
    Play(2);
    EXPECT_FALSE(Shown());

    // Ads work again from here, so a banner still hidden after about 22 seconds is waiting for its
    // retry. The next 12 seconds take it past 30.
    GetPlatform().GetAds().SetBehaviour(TestAdBehaviour::Normal);
    MoveTo(Village);
    Play(20);
    EXPECT_FALSE(Shown());
    Play(12);
    EXPECT_TRUE(Shown());
    // The banner's revenue reaches the analytics with its ad.
    EXPECT_THAT(_analytics, testing::Contains(testing::StartsWith("RevenuePaidEvent [Banner, test-banner")));
}

TEST_F(BannerTest, TheInterstitialIntervalRestartsWithEveryRewardedAdOutcome) {
    _editBalance = [](BalanceConfig& balance) {
        balance.InterstitialFirstTime = 40;
        balance.InterstitialSecondTime = 10;
        balance.InterstitialFlagSecondLevel = GameFlag::GrowthFundAllRewardCollected;
    };
    Begin();
    const InterstitialSystem& inter = Resolve<InterstitialSystem>();
    EXPECT_EQ(inter.CurrentTime(), 40);
    Play(50);
    // TimeToNext counts up and stops once it has passed the interval of 40, which is why five more
    // seconds leave it unchanged.
    const float passed = inter.TimeToNext();
    EXPECT_GT(passed, 40);
    Play(5);
    EXPECT_EQ(inter.TimeToNext(), passed);

    // An ad that could not be shown restarts it too.
    GetPlatform().GetAds().SetBehaviour(TestAdBehaviour::NoFill);
    Play(1);
    Resolve<AdSystem>().ShowReward(AdPlacement::RoomInfo, SpendCurrencyPlace::AdOffer, {&_owner, [](bool) {}});
    EXPECT_LT(inter.TimeToNext(), 0.1);

    // The flag shortens the interval from 40 to 10 at once, and the shorter one must also hold
    // after a new start.
    _flags->Set(GameFlag::GrowthFundAllRewardCollected, true);
    EXPECT_EQ(inter.CurrentTime(), 10);
    Begin();
    EXPECT_EQ(Resolve<InterstitialSystem>().CurrentTime(), 10);
}

} // namespace

} // namespace qa
