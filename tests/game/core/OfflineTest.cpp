#include "game/core/CoreTest.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/world/points/GravePointView.h"

namespace qa {

namespace {

using enum GameParamType;

class OfflineTest : public CoreTest {
protected:
    static constexpr int LongBoost = 9000;

    void SetUp() override {
        _editBalance = [](BalanceConfig& balance) {
            balance.MaxOfflineTime = 7200;
            balance.OfflineIncomeCoeficent = 0.5F;
            balance.OfflineCorpses.resize(1);
            balance.OfflineCorpses[0].K = 0.5F;
            balance.OfflineCorpses[0].MaxCorpses = 10;
            BoostConfig& boost = balance.Boosts.emplace_back();
            boost.Id = LongBoost;
            boost.Duration = 10 * Hour;
        };
        Begin();
        _system->SetIncome(30);
        // Nobody pays the earnings before the tutorial is finished, so they can be looked at.
        _flags->Remove(GameFlag::TutorialFinished);
    }

    Inject<BoostSystem> _boosts;
    Inject<CalculationComponent> _calculation;
    Inject<TimelineSystem> _timeline;
};

TEST_F(OfflineTest, TimeTurnsIntoIncomeByWholeSeconds) {
    EXPECT_EQ(_calculation->GetIncomeByTime(0.5), 0);
    EXPECT_EQ(_calculation->GetIncomeByTime(1.5), 2);
    _boosts->GetAdBoost(AdPlacement::VideoBoost)->Play();
    EXPECT_EQ(_calculation->GetIncomeByTime(60), 120);
}

TEST_F(OfflineTest, IncomeIsCappedWhileTimersAndBoostsGetAllTheTime) {
    const GameProgress& building = _timers->CreateProgress(_owner, BuildingTimer, 10 * Hour);
    const GameProgress& grave = _timers->CreateProgress(Spawn<GravePointView>(), CycleDelay, 10 * Hour);
    _boosts->RunIdBoost(LongBoost);
    Absent(8 * Hour);
    EXPECT_EQ(_calculation->OfflineValue(), 3600);
    EXPECT_NEAR(building.LeftValue(), 2 * Hour, 1);
    EXPECT_NEAR(_boosts->GetBoostById(LongBoost)->LeftDuration(), 2 * Hour, 1);
    EXPECT_NEAR(_timeline->AllTime(), 8 * Hour, 1);
    EXPECT_EQ(grave.CurrentValue(), 0);
}

TEST_F(OfflineTest, AClockSetBackGivesNothing) {
    Absent(-Hour);
    EXPECT_EQ(_calculation->OfflineValue(), 0);
    EXPECT_NEAR(_timeline->AllTime(), 0, 1);
}

TEST_F(OfflineTest, AClockSetBackAndThenForwardPaysOnlyTheNewTime) {
    // While the game runs: the hour set back is not paid again, the ten minutes after it are.
    Absent(-Hour);
    Absent(Hour + 600);
    EXPECT_NEAR(_calculation->TakeOfflineValue(), 300, 1);
    Play(10);
    GetClock().Advance(-Hour);
    Play(10);
    GetClock().Advance(Hour + 600);
    Play(2);
    // The ten seconds played behind count as away: the clock cannot tell them.
    EXPECT_NEAR(_calculation->TakeOfflineValue(), 305, 1);

    // And from one launch to the next, with a save made while the clock was behind.
    Quit();
    GetClock().Advance(-Hour);
    Begin();
    EXPECT_EQ(_calculation->OfflineValue(), 0);
    Play(10);
    Quit();
    GetClock().Advance(Hour + 600);
    Begin();
    // A new launch earns at the income of its rooms.
    EXPECT_NEAR(_calculation->OfflineTime(), 610, 5);
}

TEST_F(OfflineTest, UnpaidEarningsAddUpUntilTheyAreTaken) {
    Absent(600);
    EXPECT_EQ(_calculation->GetCorpsesByTime(), 5);
    Absent(4);
    EXPECT_EQ(_calculation->GetCorpsesByTime(), 5);
    EXPECT_EQ(_calculation->TakeOfflineValue(), 302);

    Absent(28);
    EXPECT_EQ(_calculation->OfflineValue(), 14);
    EXPECT_EQ(_calculation->GetCorpsesByTime(), 1);
    Absent(Hour);
    EXPECT_EQ(_calculation->GetCorpsesByTime(), 10);
}

TEST_F(OfflineTest, UnpaidEarningsStayWithTheLocationThatEarnedThem) {
    Absent(Hour);
    const float earned = _calculation->OfflineValue();
    ASSERT_EQ(earned, 1800);
    MoveTo(Village);
    EXPECT_LT(_calculation->OfflineValue(), 1);
    MoveTo(FirstLocation);
    EXPECT_NEAR(_calculation->OfflineValue(), earned, 30);
}

TEST_F(OfflineTest, NoSpanCountsTwiceWhileATutorialBlocksSaves) {
    Play(4);
    _flags->Set(GameFlag::TutorialRunning);
    Play(20);
    Absent(100);
    Absent(100);
    EXPECT_NEAR(_timeline->AllTime(), 224, 1);
}

TEST_F(OfflineTest, StoreTimersCatchUpOnlyOnALaunch) {
    _timers->GetProgressGameSystem(BoxStoreTimer)->Reset().SetTarget(10 * Hour);
    Absent(Hour);
    EXPECT_NEAR(_timers->GetProgressGameSystem(BoxStoreTimer)->CurrentValue(), 0, 1);

    // Closing an app that has long been in the background must not pass that time off as played.
    GetGame().SetInBackground(true);
    GetClock().Advance(2 * Hour);
    Begin();
    EXPECT_NEAR(_timers->GetProgressGameSystem(BoxStoreTimer)->CurrentValue(), 2 * Hour, 3);
}

TEST_F(OfflineTest, TimeInAnotherLocationIsNoAbsence) {
    _boosts->RunIdBoost(LongBoost);
    MoveTo(Fair);
    Absent(Hour);
    MoveTo(FirstLocation);
    EXPECT_NEAR(_timeline->AllTime(), Hour, 3);
    EXPECT_NEAR(_boosts->GetBoostById(LongBoost)->LeftDuration(), 9 * Hour, 5);
}

TEST_F(OfflineTest, TimePlayedInAnEventLocationIsNoAbsenceAtTheNextLaunch) {
    MoveTo(Fair);
    Play(100);
    Quit();
    GetClock().Advance(Hour);
    Begin();
    EXPECT_NEAR(_timeline->AllTime(), Hour + 100, 3);
}

TEST_F(OfflineTest, ASleepingComputerIsAwayToo) {
    GetClock().Advance(Hour);
    Play(2);
    EXPECT_EQ(_calculation->TakeOfflineValue(), 1800);

    // Also when it falls asleep again before the game has resumed.
    Away(0);
    GetClock().Advance(Hour);
    Play(2);
    EXPECT_NEAR(_calculation->OfflineValue(), 1800, 1);
    EXPECT_NEAR(_timeline->AllTime(), 2 * Hour, 5);
}

TEST_F(OfflineTest, ARunningBoostCountsInALocationWithoutASave) {
    _system->OnUpdateIncome();
    const float income = _system->Income();
    _boosts->RunAdBoost(AdPlacement::VideoBoost);
    MoveTo(Village);
    GetFiles().Delete("level_main_1");
    MoveTo(FirstLocation);
    EXPECT_FLOAT_EQ(_system->Income(), 2 * income);
}

} // namespace

} // namespace qa
