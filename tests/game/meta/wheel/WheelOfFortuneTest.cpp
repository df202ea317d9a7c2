/*
 * Turns the wheel of fortune both through its window and directly through its system, and checks
 * what a spin pays, what it costs and what survives a kill. A spin has two stages: it is drawn and
 * held while the wheel turns, and Pay then counts it, charges for it and hands over the prize in
 * one step. Data shows the counters as paid, while the buttons already treat the held spin as
 * taken. The fixture makes each sector pay a different number of tokens, so the balance alone
 * tells which one was drawn. Two parameterized suites repeat the same course for each way to pay
 * and each button state.
 */
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/meta/wheel/WheelOfFortuneSystem.h"
#include "game/meta/wheel/WheelOfFortuneWindow.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::HasSubstr;

// The length in seconds of the period in which the free and ad spins are limited.
constexpr float Period = 600;

class WheelOfFortuneTest : public CoreTest {
protected:
    void SetUp() override {
        _editBalance = [](BalanceConfig& balance) {
            // Sector i pays i + 1 tokens, so that the pay tells which sector was drawn.
            balance.FortuneRewards.clear();
            // Eight sectors of equal weight, so each takes 45 degrees of the wheel.
            for (int id = 0; id < 8; ++id) {
                balance.FortuneRewards.push_back(Sector(id, fmt::format("Tokens-{}", id + 1), 1));
            }
            balance.WheelOfFortuneCountFree = 2;
            balance.WheelOfFortuneCountAds = 1;
            balance.WheelOfFortuneTime = Period;
        };
        // The balance edit has to be in place before the launch. The flag and the window belong to
        // the running game and so come after it.
        Begin();
        // The ad's reward is granted at once, as it is to a player who removed ads.
        _flags->Set(GameFlag::AllAdsRemoved);
        _windows->OpenWindow<WheelOfFortuneWindow>();
        Play(1);
    }

    // The reward is given as text such as "Tokens-3", and OnParsed turns it into the Reward that
    // the wheel pays, so it must run after the text is set.
    static FortuneReward Sector(int id, std::string reward, float weight) {
        FortuneReward row;
        row.Id = id;
        row.RewardText = std::move(reward);
        row.Weght = weight;
        row.OnParsed();
        return row;
    }

    WheelOfFortuneWindow& Wheel() const { return *_windows->GetWindow<WheelOfFortuneWindow>(); }
    // Resolved on each call and not kept, so a test can go on using it after a kill and a new
    // launch.
    static WheelOfFortuneSystem& System() { return Resolve<WheelOfFortuneSystem>(); }
    BaseButton& Button(std::string_view name) const {
        return *Wheel().GetNode().Find("Window/Content/Buttons/" + std::string(name))->Get<BaseButton>();
    }
    // This one button serves both free spins and ad spins, and its label tells which comes next:
    // with two free spins and one ad spin it reads "FREE SPIN 2/2", then "FREE SPIN", then "SPIN".
    std::string FreeText() const {
        return Wheel().GetNode().Find("Window/Content/Buttons/Free/Face/Front/Default/Label")->Get<Text>()->GetText();
    }
    /// The turn of the wheel, from 0 to 360.
    float Turn() const {
        const Node& items = *Wheel().GetNode().Find("Window/Content/Wheel/Items");
        // The angle may come out negative, and adding 360 before the remainder brings it into
        // range: -45 gives 315, while 10 becomes 370 and then 10 again.
        return std::fmod(ToEuler(items.LocalRotation()).z + 360, 360);
    }

    Inject<WindowsSystem> _windows;
};

TEST_F(WheelOfFortuneTest, FreeSpinsThenAdSpinsThenTheWaitAndEachSpinPaysItsSectorOnce) {
    EXPECT_EQ(FreeText(), "FREE SPIN 2/2");
    float tokens = Value(Tokens);
    Button("Free").SimulateClick();
    ASSERT_TRUE(Wheel().IsSpinning());
    // A second press while the wheel turns must neither start nor count anything.
    Button("Free").SimulateClick();
    EXPECT_EQ(Wheel().Data().CountFree, 0) << "a spin counts when it pays, and no other starts while one runs";
    Wheel().Skip();
    // The two waits stand on either side of the half second: nothing is paid at 0.3, and the prize
    // is there at 0.7.
    Play(0.3);
    EXPECT_EQ(Value(Tokens), tokens) << "the reward waits half a second";
    Play(0.4);
    EXPECT_EQ(Wheel().Data().CountFree, 1);
    const float paid = Value(Tokens) - tokens;
    ASSERT_GE(paid, 1);
    // A pay of n tokens means sector n - 1. With 3 tokens that is sector 2, which is under the
    // pointer at a turn of 90 degrees.
    EXPECT_NEAR(Turn(), std::fmod((paid - 1) * 45, 360), 0.5) << "the paid sector is under the pointer";
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_EQ(FreeText(), "FREE SPIN");
    // The prize is shown in a window of its own, which is closed before the next spin.
    _windows->CloseWindow<CaseOpeningWindow>();
    Play(1);

    // Closed in the middle of a spin, the wheel pays at once and once.
    tokens = Value(Tokens);
    Button("Free").SimulateClick();
    Play(2);
    Wheel().Close();
    // Measured with no Play after the close, so the payment has to happen within Close itself. The
    // two seconds after it would show a second payment from the spin's own timing.
    const float closing = Value(Tokens) - tokens;
    EXPECT_GE(closing, 1);
    Play(2);
    EXPECT_EQ(Value(Tokens) - tokens, closing);

    _windows->CloseWindow<CaseOpeningWindow>();
    _windows->OpenWindow<WheelOfFortuneWindow>();
    Play(1);
    // Both free spins are used, the second by the spin that was cut short, so the button now
    // offers the ad spin.
    EXPECT_EQ(FreeText(), "SPIN");
    Button("Free").SimulateClick();
    ASSERT_TRUE(Wheel().IsSpinning());
    Wheel().Skip();
    Play(1);
    EXPECT_EQ(Wheel().Data().CountAds, 1);
    EXPECT_FALSE(Button("Free").Interactable()) << "every spin of the period is used";
    EXPECT_TRUE(Wheel().GetNode().Find("Window/Content/Timer")->IsActiveSelf());

    // A whole period on top of the time already played, so the wait must be over and the counters
    // back at zero.
    Play(Period);
    EXPECT_EQ(Wheel().Data().CountFree, 0);
    EXPECT_TRUE(Button("Free").Interactable());
    EXPECT_EQ(FreeText(), "FREE SPIN 2/2");
}

TEST_F(WheelOfFortuneTest, ASpinUnderWayWhenTheGameGoesToTheBackgroundIsPaidBeforeTheSave) {
    const float tokens = Value(Tokens);
    Button("Free").SimulateClick();
    // Two seconds are less than the shortest spin, so the wheel is still turning when the game
    // leaves the foreground.
    Play(2);
    GetGame().SetInBackground(true);
    // The kill leaves no later chance to save: what is found after the launch was paid and written
    // when the game went to the background.
    Kill();
    Begin();
    EXPECT_EQ(Wheel().Data().CountFree, 1);
    EXPECT_GE(Value(Tokens) - tokens, 1) << "the spin that was used is not lost";
}

TEST_F(WheelOfFortuneTest, ASpinLastsFourToSixSecondsAndRunsBelowFullSpeedForAtMostTwo) {
    constexpr float Frame = 1.0F / 60;
    float longest = 0;
    float shortest = 1000;
    float slowest = 0;
    // The length of a spin varies, so twelve of them are measured and the extremes are compared
    // with the limits.
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        // Refilled for every spin, so that the price never stops the series.
        Param(Hard).SetValue(1000);
        Button("Hard").SimulateClick();
        ASSERT_TRUE(Wheel().IsTurning());
        float seconds = 0;
        float slow = 0;
        // The limit of 60 seconds ends the loop if the wheel never stops; the check on the longest
        // spin then fails.
        while (Wheel().IsTurning() && seconds < 60) {
            Play(Frame);
            seconds += Frame;
            // Adds up every frame below full speed, at the start as well as at the end, so the two
            // seconds cover speeding up and slowing down together.
            slow += Wheel().Speed() < Wheel().MaxSpeed() ? Frame : 0;
        }
        longest = std::max(longest, seconds);
        shortest = std::min(shortest, seconds);
        slowest = std::max(slowest, slow);
        // Covers the half second between the stop and the prize, after which the spin is over.
        Play(1);
        ASSERT_FALSE(Wheel().IsSpinning());
        _windows->CloseWindow<CaseOpeningWindow>();
        Play(1);
    }
    EXPECT_GE(shortest, 4);
    EXPECT_LE(longest, 6);
    EXPECT_LE(slowest, 2);
}

TEST_F(WheelOfFortuneTest, EverySectorHasALabelThatStaysUprightWhileTheWheelTurns) {
    // Replaces the edit made in SetUp, which takes effect only with another launch.
    _editBalance = [](BalanceConfig& balance) {
        balance.FortuneRewards.clear();
        for (const char* reward : {"SoftTime-300", "Hard-5", "Box-1-1", "AdTickets-1"}) {
            // The id is the size of the list before the row is added, which gives 0 to 3.
            balance.FortuneRewards.push_back(Sector(static_cast<int>(balance.FortuneRewards.size()), reward, 1));
        }
    };
    Begin();
    _windows->OpenWindow<WheelOfFortuneWindow>();
    Play(1);
    Param(Hard).SetValue(1000);
    Button("Hard").SimulateClick();
    Play(1.3F);
    ASSERT_TRUE(Wheel().IsTurning());
    // At a turn of zero every label would be upright anyway, so the wheel has to have moved for
    // the check to mean something.
    ASSERT_GT(Turn(), 1);
    std::vector<std::string> labels;
    for (const auto& prize : Wheel().GetNode().Find("Wheel/Items")->Children()) {
        if (prize->Name() != "Prize") {
            continue;
        }
        // Takes the rotation as it appears in the scene, not relative to the wheel: each prize has
        // to turn back by as much as the wheel turns.
        EXPECT_NEAR(ToEuler(prize->Rotation()).z, 0, 0.01);
        for (const Text* text : prize->FindAllInChildren<Text>()) {
            labels.push_back(text->GetText());
        }
    }
    // The labels come in the order of the rewards. An amount has a plus sign, and a box is called
    // by its name.
    EXPECT_THAT(labels, testing::ElementsAre(HasSubstr("+"), HasSubstr("+5"), "Wooden box", "+1"));
}

TEST_F(WheelOfFortuneTest, TheDrawFollowsTheWeights) {
    const std::vector<FortuneReward> rows{Sector(0, "Hard-1", 1), Sector(1, "Hard-2", 1), Sector(2, "Hard-3", 2)};
    constexpr int Draws = 4000;
    int third = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        third += WheelOfFortuneWindow::GetRandomId(rows) == 2 ? 1 : 0;
    }
    // The third row holds 2 of the 4 parts of the weight, so half of the draws. Over 4000 draws
    // the share has a standard deviation of about 0.008, so chance alone should hardly ever leave
    // the margin of 0.04.
    EXPECT_NEAR(static_cast<float>(third) / Draws, 0.5, 0.04);
    // With no rows there is nothing to draw, and the answer is 0.
    EXPECT_EQ(WheelOfFortuneWindow::GetRandomId({}), 0);
}

/// One way to pay for a spin, and the counters it leaves.
struct SpinCase {
    const char* name;
    // An empty result means that the spin was refused. A drawn number of 0 still counts as
    // started, since only the presence of a value is tested.
    std::optional<int> (WheelOfFortuneSystem::*spin)();
    // The two counters are those expected after the spin is paid, starting from zero.
    int free;
    int ads;
    // True where the spin costs the price in gems.
    bool gems;

    // Lets googletest print the case by its name instead of by its raw bytes.
    friend void PrintTo(const SpinCase& spin, std::ostream* out) { *out << spin.name; }
};

class WheelSpinTest : public WheelOfFortuneTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(WheelSpinTest, ASpinCountsChargesAndPaysAllAtOnceWhenItIsPaidAndAKillBeforeThenLosesNothing) {
    const SpinCase& spin = GetParam();
    Param(Hard).SetValue(1000);
    // Puts the 1000 gems into the file, so that the state after the kill can be compared with a
    // known one.
    Resolve<SaveSystem>().SaveAll();
    const float gems = spin.gems ? static_cast<float>(System().HardPrice()) : 0;
    const float tokens = Value(Tokens);
    ASSERT_TRUE((System().*spin.spin)());
    // The list includes the kind that is already turning, so neither the same kind nor another can
    // be started on top.
    for (auto other :
         {&WheelOfFortuneSystem::SpinFree, &WheelOfFortuneSystem::SpinForAd, &WheelOfFortuneSystem::SpinForHard}) {
        EXPECT_FALSE((System().*other)()) << "no spin starts while one waits to be paid";
    }
    EXPECT_EQ(Value(Hard), 1000) << "nothing is charged while the wheel turns";

    // Killed while the wheel turns: as if the spin never started, and it may start again.
    Kill();
    Begin();
    EXPECT_FALSE(System().IsSpinning());
    EXPECT_EQ(System().Data().CountFree, 0);
    EXPECT_EQ(System().Data().CountAds, 0);
    EXPECT_EQ(Value(Hard), 1000);
    EXPECT_EQ(Value(Tokens), tokens);

    ASSERT_TRUE((System().*spin.spin)());
    // Pay returns the reward it has handed over, and nothing when no spin waits, as the second
    // call shows.
    const std::optional<FortuneReward> paid = System().Pay();
    ASSERT_TRUE(paid);
    EXPECT_FALSE(System().Pay()) << "a spin pays once";
    const float won = Value(Tokens) - tokens;
    EXPECT_EQ(won, paid->Reward.Amount);

    // Killed straight after the pay, with no save of the clock's in between: all of it is kept.
    Kill();
    Begin();
    EXPECT_EQ(System().Data().CountFree, spin.free);
    EXPECT_EQ(System().Data().CountAds, spin.ads);
    // The counters, the price and the prize are read from the same launch: a save holding just
    // some of them would fail one of these checks.
    EXPECT_EQ(Value(Hard), 1000 - gems);
    EXPECT_EQ(Value(Tokens) - tokens, won);
}

INSTANTIATE_TEST_SUITE_P(Spins, WheelSpinTest,
                         testing::Values(SpinCase{"Free", &WheelOfFortuneSystem::SpinFree, 1, 0, false},
                                         SpinCase{"Ad", &WheelOfFortuneSystem::SpinForAd, 0, 1, false},
                                         SpinCase{"Gems", &WheelOfFortuneSystem::SpinForHard, 0, 0, true}),
                         [](const testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

/// A spin pressed in the window, from counters that leave one of its kind, and how the buttons read once it is taken.
struct PressCase {
    const char* name;
    // The counters loaded before the press; after holds those expected in the file once the wheel
    // has stopped.
    WheelOfFortuneData before;
    const char* button;
    /// Gems held, in prices.
    float prices;
    const char* freeBefore;
    const char* freeTaken;
    // Whether the Free and Hard buttons can still be pressed, checked both while the wheel turns
    // and after it has stopped.
    bool freeAnswersTaken;
    bool hardAnswersTaken;
    WheelOfFortuneData after;

    friend void PrintTo(const PressCase& press, std::ostream* out) { *out << press.name; }
};

class WheelPressTest : public WheelOfFortuneTest, public testing::WithParamInterface<PressCase> {
protected:
    /// The wheel's counters as the game file holds them.
    std::string SavedRecord() { return Record(GetFiles().Read("game_main").text); }
    // Cuts from the key to the first closing brace, which is the end of the record as long as the
    // record holds no object of its own. Without the key the result is empty.
    static std::string Record(const std::string& file) {
        const std::size_t start = file.find(R"("WheelOfFortuneData":)");
        return start == std::string::npos ? "" : file.substr(start, file.find('}', start) - start + 1);
    }
    // Builds the same text from counters. The comparison is letter by letter, so the order of the
    // keys and the spacing must match what the game writes.
    static std::string Record(const WheelOfFortuneData& data) {
        return fmt::format(R"("WheelOfFortuneData":{{"CountAds":{},"CountFree":{},"IsGetBigReward":false}})",
                           data.CountAds, data.CountFree);
    }
};

TEST_P(WheelPressTest, ThePressTakesTheSpinOnTheButtonsWhileTheRecordKeepsItUntilTheWheelStops) {
    const PressCase& press = GetParam();
    // Sets the counters directly, so that a case can begin at the last spin of a kind without
    // playing the earlier ones. The save that follows gives the file the same start.
    System().LoadData(press.before);
    Param(Hard).SetValue(press.prices * static_cast<float>(System().HardPrice()));
    Resolve<SaveSystem>().SaveAll();
    // Lets the buttons take up the new counters and gems before they are read.
    Play(0.1F);
    ASSERT_EQ(FreeText(), press.freeBefore);
    ASSERT_TRUE(Button(press.button).Interactable());

    Button(press.button).SimulateClick();
    Play(1);
    ASSERT_TRUE(Wheel().IsTurning());
    EXPECT_EQ(FreeText(), press.freeTaken);
    EXPECT_EQ(Button("Free").Interactable(), press.freeAnswersTaken);
    EXPECT_EQ(Button("Hard").Interactable(), press.hardAnswersTaken);
    // A save while the wheel turns, as any other change of the game makes, keeps the counters from before the press.
    Resolve<SaveSystem>().SaveAll();
    // The label has already moved on, but Data must not: a kill now would otherwise cost the
    // player a spin that never paid.
    EXPECT_EQ(Record(Wheel().Data()), Record(press.before));
    EXPECT_EQ(SavedRecord(), Record(press.before));

    Wheel().Skip();
    Play(1);
    ASSERT_FALSE(Wheel().IsSpinning());
    EXPECT_EQ(SavedRecord(), Record(press.after));
    EXPECT_EQ(FreeText(), press.freeTaken) << "the stop changes no label";
    EXPECT_EQ(Button("Free").Interactable(), press.freeAnswersTaken);
    EXPECT_EQ(Button("Hard").Interactable(), press.hardAnswersTaken);
}

// In "Gems" the player holds 1.5 prices. The gems are not charged until the pay, yet the Hard
// button must already count one price as gone, and the 0.5 left is too little, so it stops
// answering. In "GemsForTwo" one whole price is left, so it still answers. In "LastAd" no spin
// without gems remains, and the Free button goes off.
INSTANTIATE_TEST_SUITE_P(
    Presses, WheelPressTest,
    testing::Values(
        PressCase{"Free", {}, "Free", 0, "FREE SPIN 2/2", "FREE SPIN", true, false, {.CountFree = 1}},
        PressCase{"LastFree", {.CountFree = 1}, "Free", 0, "FREE SPIN", "SPIN", true, false, {.CountFree = 2}},
        PressCase{
            "LastAd", {.CountFree = 2}, "Free", 0, "SPIN", "FREE SPIN", false, false, {.CountAds = 1, .CountFree = 2}},
        PressCase{"Gems", {}, "Hard", 1.5F, "FREE SPIN 2/2", "FREE SPIN 2/2", true, false, {}},
        PressCase{"GemsForTwo", {}, "Hard", 2, "FREE SPIN 2/2", "FREE SPIN 2/2", true, true, {}}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(WheelOfFortuneTest, ASpinForGemsPaysNothingWhenTheGemsRanShortWhileTheWheelTurned) {
    Param(Hard).SetValue(static_cast<float>(System().HardPrice()));
    const float tokens = Value(Tokens);
    ASSERT_TRUE(System().SpinForHard());
    // The price is charged at the pay and not at the start, so the gems can go in between. Pay
    // then refuses, and the spin has to end rather than stay held and block the next one.
    Param(Hard).SetValue(0);
    EXPECT_FALSE(System().Pay());
    EXPECT_FALSE(System().IsSpinning());
    EXPECT_EQ(Value(Tokens), tokens);
    EXPECT_EQ(Value(Hard), 0);
}

TEST_F(WheelOfFortuneTest, AnAdSpinPaidWithATicketSpendsItWithThePrizeAndAKillWhileItTurnsKeepsIt) {
    // With both free spins used, the Free button starts the ad spin, which a ticket can pay for.
    System().LoadData({.CountFree = 2});
    Param(AdTickets).SetValue(1);
    Resolve<SaveSystem>().SaveAll();
    const float tokens = Value(Tokens);
    Button("Free").SimulateClick();
    ASSERT_TRUE(System().IsSpinning());
    EXPECT_EQ(Value(AdTickets), 1) << "the ticket waits for the prize";

    Kill();
    Begin();
    // The ticket, the counter and the tokens are all as they were saved before the press.
    EXPECT_EQ(Value(AdTickets), 1);
    EXPECT_EQ(System().Data().CountAds, 0);
    EXPECT_EQ(Value(Tokens), tokens);

    _windows->OpenWindow<WheelOfFortuneWindow>();
    Play(1);
    Button("Free").SimulateClick();
    ASSERT_TRUE(System().IsSpinning());
    // GetTickets leaves out the ticket held for the turning spin, while the AdTickets value still
    // shows 1 until the prize is paid.
    EXPECT_EQ(Resolve<AdSystem>().GetTickets(), 0) << "the held ticket is not to be had twice";
    bool other = false;
    // The answer is expected before ShowReward returns, as it is checked with no time played.
    Resolve<AdSystem>().ShowReward(AdPlacement::FastCash, SpendCurrencyPlace::None,
                                   {&Wheel(), [&other](bool earned) { other = earned; }});
    EXPECT_TRUE(other) << "another ad while the wheel turns is watched, not paid with the held ticket";
    EXPECT_EQ(Value(AdTickets), 1);
    Wheel().Skip();
    Play(1);
    EXPECT_EQ(Value(AdTickets), 0);
    EXPECT_EQ(System().Data().CountAds, 1);
    EXPECT_GE(Value(Tokens) - tokens, 1);
}

TEST_F(WheelOfFortuneTest, ASpinDrawnAsThePeriodEndsCountsInNeitherPeriodAndStillSpendsItsTicket) {
    ASSERT_TRUE(System().SpinFree());
    // Starts a new period while the spin is still held. The spin was drawn in the old one, so it
    // must not use up a free spin of the new.
    System().ResetTimer();
    EXPECT_EQ(System().TakenData().CountFree, 0) << "the new period shows all of its spins";
    ASSERT_TRUE(System().Pay()) << "the spin drawn still pays";
    EXPECT_EQ(System().Data().CountFree, 0);

    // The same for an ad spin: the counter is left alone, but the ticket is still owed and goes
    // with the prize.
    System().LoadData({.CountFree = 2});
    Param(AdTickets).SetValue(1);
    Button("Free").SimulateClick();
    ASSERT_TRUE(System().IsSpinning());
    System().ResetTimer();
    EXPECT_EQ(System().TakenData().CountAds, 0);
    ASSERT_TRUE(System().Pay());
    EXPECT_EQ(System().Data().CountAds, 0);
    EXPECT_EQ(Value(AdTickets), 0) << "the ticket given for the ad is spent with the prize";
}

} // namespace

} // namespace qa
