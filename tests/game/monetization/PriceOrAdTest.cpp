/*
 * Covers the two ways to get something: paying gems or watching an ad. The fixture's delegates
 * write what was called into one list, so the tests can check both which callbacks ran and in what
 * order. Gem tests look at the balance, saves and analytics around Pay, while ad tests start Watch
 * and then finish, skip, fail or orphan the ad.
 */
#include <memory>

#include "game/core/CoreTest.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/save/SaveSystem.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PriceOrAdTest : public CoreTest {
protected:
    // The owner only decides whether the delegate may still be called; the text goes to the
    // fixture's list in either case. Null means the fixture's own owner.
    Delegate<> Record(const std::string& what, const Object* owner = nullptr) {
        return {owner != nullptr ? owner : &_owner, [this, what] { _done.push_back(what); }};
    }
    Delegate<bool> RecordEnd() {
        return {&_owner, [this](bool earned) { _done.push_back(earned ? "ended earned" : "ended not earned"); }};
    }
    // Waits for the Collect button, which ends the ad as earned. An ad must already be playing.
    void WatchToTheEnd() { RunScript("wait-for TestAd/Controls/Footer/Collect\ntap Collect"); }
    bool Shows(std::string_view token) {
        return RunScript("dump").find(PrettyPrint::ToLocalized(token)) != std::string::npos;
    }

    PriceOrAd _offer;
    std::vector<std::string> _done;
};

TEST_F(PriceOrAdTest, EnoughGemsBuyOnceAndAreChargedByEitherCallInOneSave) {
    struct Case {
        GemCharge charge;
        bool chargedFirst;
        /// The gems held when the thing is done.
        float heldWhenBought;
    };
    Begin();
    int saves = 0;
    Resolve<SaveSystem>().Saved += {&_owner, [&] { ++saves; }};
    // The first two cases charge after the purchase is done, so 50 gems are still held at that
    // moment; the third charges first and leaves 50 - 30 = 20.
    for (const Case& test : {Case{GemCharge::SpendHard, false, 50}, Case{GemCharge::SpendCurrency, false, 50},
                             Case{GemCharge::SpendHard, true, 20}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.charge) << test.chargedFirst);
        Param(Hard).SetValue(50);
        _analytics.clear();
        std::vector<float> held;
        const GemPrice price{30, SpendCurrencyPlace::CollectionWindow, SpendCurrencyItem::Collection, test.charge,
                             test.chargedFirst};

        // Passed both as the purchase and as the closing callback, so each Pay records two
        // balances, such as 50 and then 20.
        const Delegate<> hold{&_owner, [&] { held.push_back(Value(Hard)); }};
        // Reset after the balance was set up, so that only saves made by Pay are counted.
        saves = 0;

        EXPECT_TRUE(_offer.Pay(price, hold, Record("short"), hold));

        EXPECT_THAT(held, ElementsAre(test.heldWhenBought, 20));
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(Value(Hard), 20);
        EXPECT_THAT(_analytics, Contains("CurrencySpend [hard, Hard, CollectionWindow, Collection, 30, 20]"));
    }
    EXPECT_THAT(_done, IsEmpty());
}

TEST_F(PriceOrAdTest, TooFewGemsChargeNothingAndLeadToTheShortage) {
    Begin();
    // One gem below the price of 30, the nearest amount that must be refused.
    Param(Hard).SetValue(29);
    _analytics.clear();

    EXPECT_FALSE(_offer.Pay({30, SpendCurrencyPlace::SkipOrderTime, SpendCurrencyItem::SkipTime}, Record("bought"),
                            Record("short")));
    // The callback for a shortage may be left out; Pay then just returns false, and the list keeps
    // its single "short".
    EXPECT_FALSE(_offer.Pay({30}, Record("bought")));

    EXPECT_THAT(_done, ElementsAre("short"));
    EXPECT_EQ(Value(Hard), 29);
    EXPECT_THAT(_analytics, Not(Contains(testing::StartsWith("CurrencySpend"))));

    _offer.SayNotEnough();
    EXPECT_TRUE(Shows("HARD_NOT_ENOUGH"));
    EXPECT_THAT(_tasks, Contains("NeedHard []"));
}

TEST_F(PriceOrAdTest, AnEarnedAdDoesItOnceAndOneClosedEarlyOrFailingDoesNothing) {
    Begin();
    _offer.Watch(AdPlacement::RoomInfo, SpendCurrencyPlace::ReduceProgressRoomInfo, Record("earned"), RecordEnd());
    // A second request while the first plays is no second reward.
    _offer.Watch(AdPlacement::RoomInfo, SpendCurrencyPlace::ReduceProgressRoomInfo, Record("earned again"));
    WatchToTheEnd();
    // The reward comes before the end callback, and the second request adds neither.
    EXPECT_THAT(_done, ElementsAre("earned", "ended earned"));

    _done.clear();
    _offer.Watch(AdPlacement::RoomInfo, SpendCurrencyPlace::ReduceProgressRoomInfo, Record("earned"), RecordEnd());
    // Leaves the ad by Skip before its reward is earned, so only the end callback runs, with
    // false.
    RunScript("wait 4\ntap Skip");
    Step();
    GetPlatform().GetAds().SetBehaviour(TestAdBehaviour::DisplayError);
    _offer.Watch(AdPlacement::RoomInfo, SpendCurrencyPlace::ReduceProgressRoomInfo, Record("earned"), RecordEnd());
    Step(2);
    // One entry is from the skipped ad and one from the ad that could not be displayed; neither
    // gives "earned".
    EXPECT_THAT(_done, ElementsAre("ended not earned", "ended not earned"));
}

TEST_F(PriceOrAdTest, AnOwnerGoneWhileTheAdPlaysIsNotCalledAndTheAdsOwnRewardIsStillPaid) {
    _editBalance = [](BalanceConfig& balance) { balance.FirstHardValue = 25; };
    Begin();
    const float hard = Value(Hard);
    auto window = std::make_unique<TestOwner>();
    _offer.Watch(AdPlacement::FirstHard, SpendCurrencyPlace::AdOffer, Record("earned", window.get()));
    // Destroys the owner while the ad is playing. The delegate holds a plain pointer to it and
    // does not keep it alive.
    window.reset();
    WatchToTheEnd();

    EXPECT_THAT(_done, IsEmpty());
    // The 25 gems come from the ad's placement and not from the callback, so they arrive although
    // the owner is gone.
    EXPECT_EQ(Value(Hard), hard + 25);
    EXPECT_FALSE(Resolve<AdSystem>().AdIsShowing());
}

} // namespace

} // namespace qa
