/*
 * Drives the piggy bank and the growth fund in a running test game: first directly through their
 * systems, then through taps in the test store. The shared fixture sets small balance numbers
 * before the game begins, and the later store fixture builds on it. Tests open a window or call a
 * system, let game time pass with Play, then compare gems, flags and window state. That passing
 * time matters, since ads close together count once and windows need a moment to open or close.
 */
#include "game/core/CoreTest.h"
#include "game/monetization/growthfund/GrowthFundSystem.h"
#include "game/monetization/growthfund/GrowthFundWindow.h"
#include "game/monetization/piggybank/PiggyBankSystem.h"
#include "game/monetization/piggybank/PiggyBankWindow.h"
#include "game/save/SaveJournal.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

using enum GameParamType;

class BankAndFundTest : public CoreTest {
protected:
    static constexpr float TimeBank = 600;

    void SetUp() override {
        _editBalance = [](BalanceConfig& balance) {
            // The bank holds 30 gems, gains 10 per ad and lasts 600 seconds, so three ads fill it.
            balance.PiggyBankConfig = {{{}, 30, 10, TimeBank}};
            // Milestones stand at 10, 20 and 30 corpses and pay 1, 2 and 3 gems, 6 in all.
            balance.GrowthFundConfigs = {{{}, 1, 10, 1}, {{}, 2, 20, 2}, {{}, 3, 30, 3}};
        };
        Begin();
    }

    // Reads the button from the window's own node tree without null checks, so the window must
    // have been opened first.
    bool BuyIsEnabled() const {
        return _windows->GetWindow<PiggyBankWindow>()
            ->GetNode()
            .Find("Window/Content/Buy")
            ->Get<BaseButton>()
            ->Interactable();
    }

    Inject<GrowthFundSystem> _fund;
    Inject<PiggyBankSystem> _bank;
    Inject<WindowsSystem> _windows;
};

TEST_F(BankAndFundTest, TheBankFillsByAdsUpToItsSizeAndIsBoughtOnlyFull) {
    _windows->OpenWindow<PiggyBankWindow>();
    Play(1);
    std::vector<int> contents;
    std::vector<bool> buyable;
    for (int ad = 0; ad < 4; ++ad) {
        _bank->AdsComplete();
        // Just over the second within which further ads are ignored; with a shorter wait the next
        // ad would add nothing.
        Play(1.1);
        contents.push_back(_bank->CountHard());
        buyable.push_back(BuyIsEnabled());
    }
    // The fourth ad finds the bank at 30 and adds nothing, and only a full bank can be bought.
    EXPECT_THAT(contents, testing::ElementsAre(10, 20, 30, 30));
    EXPECT_THAT(buyable, testing::ElementsAre(false, false, true, true));

    const float hard = Value(Hard);
    // A collect with false leaves the 30 gems in the bank; only true pays them out and empties it.
    _bank->CollectReward(false);
    EXPECT_EQ(_bank->CountHard(), 30);
    _bank->CollectReward(true);
    EXPECT_EQ(Value(Hard), hard + 30);
    EXPECT_EQ(_bank->CountHard(), 0);
}

TEST_F(BankAndFundTest, AdsWithinASecondCountOnceAlsoAcrossAMove) {
    _bank->AdsComplete();
    _bank->AdsComplete();
    EXPECT_EQ(_bank->CountHard(), 10);
    MoveTo(Village);
    // The block on repeated ads must still lift after the move; if it stayed, the next ad would
    // leave the count at 10.
    Play(1.1);
    _bank->AdsComplete();
    EXPECT_EQ(_bank->CountHard(), 20);
}

TEST_F(BankAndFundTest, TheBankEmptiesWhenItsTimeRunsOut) {
    _bank->AdsComplete();
    Play(TimeBank / 2);
    EXPECT_EQ(_bank->CountHard(), 10);
    // 300 + 301 seconds pass the 600 of the bank. More than 595 seconds left then shows that a new
    // term has begun, not that the clock stopped at zero.
    Play(TimeBank / 2 + 1);
    EXPECT_EQ(_bank->CountHard(), 0);
    EXPECT_GT(_bank->LeftTime(), TimeBank - 5);
}

TEST_F(BankAndFundTest, CollectingAMilestonePaysThoseBelowItAndTheLastEndsTheFund) {
    Param(Corpses).SetValue(30);
    const float hard = Value(Hard);
    _fund->ClickCollect(3);
    EXPECT_EQ(Value(Hard), hard) << "nothing before the fund is bought";

    _fund->Open(true);
    _windows->OpenWindow<GrowthFundWindow>();
    Play(1);
    EXPECT_EQ(_fund->GetCountCanCollected(), 3);
    // Collecting the third milestone also pays the two below it, 1 + 2 + 3; the repeated click
    // below must add nothing to those 6.
    _fund->ClickCollect(3);
    EXPECT_EQ(Value(Hard), hard + 1 + 2 + 3);
    _fund->ClickCollect(3);
    EXPECT_EQ(Value(Hard), hard + 6);
    EXPECT_TRUE(_flags->Has(GameFlag::GrowthFundAllRewardCollected));
    Play(1);
    EXPECT_TRUE(_windows->GetWindow<GrowthFundWindow>()->IsClosed());
    // With all rewards collected the window refuses to open, so callers get null here.
    EXPECT_EQ(_windows->OpenWindow<GrowthFundWindow>(), nullptr);
}

TEST_F(BankAndFundTest, TheFundPaysOnlyWhereItsCountIsKept) {
    _fund->Open(true);
    MoveTo(Fair);
    // 30 corpses would reach every milestone, so the unpaid click is due to the place and not to a
    // low count.
    Param(Corpses).SetValue(30);
    const float hard = Value(Hard);
    _fund->ClickCollect(1);
    EXPECT_EQ(Value(Hard), hard);
    _windows->OpenWindow<GrowthFundWindow>();
    Play(1);
    EXPECT_TRUE(_windows->GetWindow<GrowthFundWindow>()->IsClosed());
}

} // namespace

} // namespace qa

namespace qa {

namespace {

class BankAndFundStoreTest : public BankAndFundTest {
protected:
    /// Pays in the test store's dialog, which asks for it.
    void PayInTheStore() {
        Play(1);
        Tap("TestPurchase/Sheet/Items/Buttons/Buy");
        Play(2);
    }
};

TEST_F(BankAndFundStoreTest, AFullBankAndTheFundAreBoughtInTheStoreAndPayOnce) {
    for (int ad = 0; ad < 3; ++ad) {
        _bank->AdsComplete();
        Play(1.1);
    }
    _windows->OpenWindow<PiggyBankWindow>();
    Play(1);
    const float hard = Value(GameParamType::Hard);
    // The bank saves as it pays. Each save that holds the gems must also know the purchase as granted, or a crash
    // before the store is told would have it delivered and paid again.
    std::vector<bool> paidSavesKnowIt;
    Resolve<SaveSystem>().Saved += {&_owner, [&] {
                                        // Saves from before the payment are left out, as they hold
                                        // no gems that could be paid twice.
                                        if (Value(GameParamType::Hard) > hard) {
                                            paidSavesKnowIt.push_back(!Resolve<SaveJournal>().Entries().empty());
                                        }
                                    }};
    Tap("PiggyBank/Window/Content/Buy");
    PayInTheStore();
    EXPECT_THAT(paidSavesKnowIt, testing::Each(true));
    // Each(true) also holds for an empty list, so this makes sure that at least one paying save
    // was seen.
    EXPECT_THAT(paidSavesKnowIt, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Value(GameParamType::Hard), hard + 30);
    EXPECT_EQ(_bank->CountHard(), 0);
    EXPECT_TRUE(_windows->GetWindow<PiggyBankRewardWindow>()->IsOpened());
    _windows->CloseAllWindows();

    // Reaches the first milestone only, hence the single reward to collect below.
    Param(GameParamType::Corpses).SetValue(10);
    _windows->OpenWindow<GrowthFundWindow>();
    Play(1);
    Tap("GrowthFund/Window/Content/Buy");
    PayInTheStore();
    EXPECT_TRUE(_fund->IsOpen());
    EXPECT_EQ(_fund->GetCountCanCollected(), 1);
}

} // namespace

} // namespace qa
