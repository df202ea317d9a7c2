/*
 * Follows the offer card of the main window through its life: it appears, shakes late in its term,
 * leaves, and is followed by another after a pause. The balance is fixed so that the draw has one
 * possible outcome, and time is moved to just before and just after each expected change. Cards
 * are pooled, so a card that has left is hidden and not destroyed.
 */
#include "game/core/CoreTest.h"
#include "game/core/timers/GameProgress.h"
#include "game/monetization/offers/MainWindowOffer.h"
#include "game/monetization/offers/OffersFactory.h"

namespace qa {

namespace {

class MainWindowOffersTest : public CoreTest {
protected:
    static constexpr int Life = 40;
    static constexpr int Delay = 90;

    void SetUp() override {
        _editBalance = [](BalanceConfig& balance) {
            balance.MainWindowOfferDuration = Life;
            balance.DelayBetweenOffers = Delay;
            // Fast cash wins every draw at 100; the free gems test sets -1 so that it never does.
            balance.ChanceCashOffer = 100;
            balance.ItemsUpgradeDiscountWeigh = 0;
            balance.IsHaveAllTimeCash = false;
        };
        Begin();
        // Removed first so that the Set below is a real change, made once the game is running.
        // Without IsOpenFirstHard the free gems stay out of the draw.
        _flags->Remove(GameFlag::AdOffersOpened);
        _flags->Remove(GameFlag::IsOpenFirstHard);
        _flags->Set(GameFlag::AdOffersOpened);
    }

    /// The card on the screen; null when there is none.
    MainWindowOffer* Card() const {
        // The list may hold empty handles and hidden cards, and both are skipped.
        for (const Handle<MainWindowOffer>& card : _offers->MainWindowItems()) {
            if (card && !card->IsHidden()) {
                return card.Get();
            }
        }
        return nullptr;
    }

    Inject<OffersFactory> _offers;
};

TEST_F(MainWindowOffersTest, FastCashStaysHalfAsLongAgainBeckonsFromSeventyPercentAndTheNextComesAfterThePause) {
    Play(1.5);
    MainWindowOffer* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Placement, AdPlacement::FastCash);
    // Taken before the shaking starts, to compare with the card's place after it has left.
    const Vec3 rest = card->FacePosition();
    ASSERT_NE(card->ShowProgress(), nullptr);
    EXPECT_FLOAT_EQ(card->ShowProgress()->TargetValue(), Life * 1.5F);

    // Fast cash lives 40 * 1.5 = 60 seconds and shakes from 42 on. The steps land near 41, 43 and
    // 61 seconds of its life.
    Play(Life * 1.5 * 0.7 - 1);
    EXPECT_FALSE(card->IsShaking());
    Play(2);
    EXPECT_TRUE(card->IsShaking());
    Play(Life * 1.5 * 0.3);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(_offers->PlayingOffers().empty());
    EXPECT_EQ(card->FacePosition(), rest) << "the pooled card goes back to where it stood, not where it leaned out to";

    // The pause of 90 seconds runs from the card's end, a little over a second ago: 87 more fall
    // short of it and another 4 pass it.
    Play(Delay - 3);
    EXPECT_EQ(Card(), nullptr);
    Play(4);
    EXPECT_NE(Card(), nullptr);
}

TEST_F(MainWindowOffersTest, AMoveTakesTheCardAwayAndTheNextOneStillComes) {
    Play(1.5);
    ASSERT_NE(Card(), nullptr);
    MoveTo(Village);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(_offers->IsRotationArmed());
    // The pause starts anew with the move, so 87 seconds show nothing and 91 bring the next card.
    Play(Delay - 3);
    EXPECT_EQ(Card(), nullptr);
    Play(4);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->Placement, AdPlacement::FastCash);
}

TEST_F(MainWindowOffersTest, TheFreeGemsAreOfferedUntilPaidHoweverOftenTheGameLoads) {
    // Only the free gems are drawn, unless there are none to draw, when fast cash stands in.
    _editBalance = [edit = _editBalance](BalanceConfig& balance) {
        edit(balance);
        balance.ChanceCashOffer = -1;
    };
    Kill();
    Begin();
    _flags->Remove(GameFlag::FirstHardReceived);
    _flags->Set(GameFlag::IsOpenFirstHard);
    // Loads alone must not use up the offer; only its payment does.
    for (int load = 0; load < 3; ++load) {
        MoveTo(Village);
    }
    Play(2);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->Placement, AdPlacement::FirstHard);

    _offers->RemoveHardMainOffer();
    EXPECT_TRUE(_flags->Has(GameFlag::FirstHardReceived));
    Card()->Hide();
    Play(Delay + 2);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->Placement, AdPlacement::FastCash) << "the free gems were paid once and are not offered again";
}

} // namespace

} // namespace qa
