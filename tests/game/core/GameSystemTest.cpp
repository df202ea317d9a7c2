/*
 * Checks the currencies, income, rewards and daily restart of GameSystem in a running game. The
 * first fixture starts from a small fixed balance, and its tests compare values, the recorded
 * events and the presence of the save file. The second moves the clock between launches and counts
 * restarts. Cases in a table share one game, so a row starts from the values that the rows before
 * it left, and their order matters.
 */
#include "game/core/CoreTest.h"
#include "game/data/Reward.h"
#include "game/progression/cards/CardsFactory.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::Contains;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

class GameSystemTest : public CoreTest {
protected:
    // The expected numbers below rest on these settings: Soft starts at 40, and income is paid
    // every 4 seconds.
    void SetUp() override {
        _editBalance = [](BalanceConfig& balance) {
            balance.StartSoft = 40;
            balance.IncomeDelay = 4;
            balance.MaxWorkers = 3;
        };
        Begin();
    }

    /// Forgets the events and the save so far.
    void Forget() {
        _analytics.clear();
        _tasks.clear();
        // With the file gone, its presence after the next call proves that this call saved.
        GetFiles().Delete("main");
    }
};

// The balance keeps fractions, while the reported total drops them: three Soft gains make 40 + 3 *
// 2.5 = 47.5, reported as 47. Hard reaches 5 after two gains, though the reported gain is 2. The
// task channel gets the full 2.5 for Tokens.
TEST_F(GameSystemTest, GainsAreReportedAndSavedByCurrencyAndPlace) {
    struct Case {
        GameParamType type;
        GetCurrencyPlace place;
        Lines reports;
        bool saves;
    };
    for (const Case& gain : std::vector<Case>{
             {Soft, GetCurrencyPlace::None, {}, false},
             {Soft, GetCurrencyPlace::Quest, {}, true},
             {Soft, GetCurrencyPlace::Visitor, {"CurrencyGet [soft, Soft, Visitor, 2.5, 47]"}, true},
             {Hard, GetCurrencyPlace::None, {}, true},
             {Hard, GetCurrencyPlace::Quest, {"CurrencyGet [hard, Hard, Quest, 2, 5]"}, true},
             {Tokens, GetCurrencyPlace::Quest, {"CurrencyGet [tokens, Tokens, Quest, 2, 2]"}, true},
         }) {
        Forget();
        _system->AddCurrency(gain.type, 2.5F, gain.place);
        EXPECT_EQ(_analytics, gain.reports);
        EXPECT_EQ(GetFiles().Exists("main"), gain.saves);
        EXPECT_EQ(_tasks, gain.type == Tokens ? Lines{"GotTokens [2.5]"} : Lines{});
    }
}

// Soft stops at zero when 100 is taken from 40, but Hard and Tokens go down to -100, so
// SpendCurrency itself does not refuse a price that is too high. A Hard spend without an item logs
// an error in place of the event, and is still taken and saved.
TEST_F(GameSystemTest, SpendsAreReportedByCurrencyAndItemAndAlwaysSaved) {
    struct Case {
        GameParamType type;
        SpendCurrencyItem item;
        float left;
        Lines reports;
    };
    for (const Case& spend : std::vector<Case>{
             {Soft, SpendCurrencyItem::Room, 0, {"CurrencySpend [soft, Soft, UpgradeRoom, Room, 100, 0]"}},
             {Soft, SpendCurrencyItem::RoomItem, 0, {}},
             {Hard,
              SpendCurrencyItem::None,
              -100,
              {"LogError [GameSystem, SpendCurrency, GameParamType.Hard not have params to event]"}},
             {Tokens,
              SpendCurrencyItem::Character,
              -100,
              {"CurrencySpend [tokens, Tokens, UpgradeRoom, Character, 100, -100]"}},
             {AdTickets, SpendCurrencyItem::Room, -100, {}},
         }) {
        Forget();
        _system->SpendCurrency(spend.type, 100, SpendCurrencyPlace::UpgradeRoom, spend.item);
        EXPECT_EQ(Value(spend.type), spend.left);
        EXPECT_EQ(_analytics, spend.reports);
        EXPECT_THAT(_tasks, ElementsAre("CurrencySpend [100]"));
        EXPECT_TRUE(GetFiles().Exists("main"));
    }
}

// The amount plays no part for Workers: 1000 is enough while a builder is free, and even 0 is not
// once the timer holds the builder.
TEST_F(GameSystemTest, ABuilderIsFreeUntilABuildingTimerRuns) {
    EXPECT_TRUE(_system->IsEnoughCurrency(Workers, 1000));
    _timers->CreateProgress(_owner, BuildingTimer, 10);
    _system->UpdateCurrency(Workers);
    EXPECT_FALSE(_system->IsEnoughCurrency(Workers, 0));
}

// An income of 30 pays 1 per second, so 11.25 makes 1.5 in a 4-second cycle, which rounds to 2.
// Two cycles bring 40 to 44. At 3.75 a cycle makes 0.5, which rounds to 0, and nothing is added.
TEST_F(GameSystemTest, IncomeIsPaidEachCycleWithHalvesRoundedToEven) {
    _system->SetIncome(11.25F);
    Play(8.5);
    EXPECT_EQ(Value(Soft), 44);
    _system->SetIncome(3.75F);
    Play(8);
    EXPECT_EQ(Value(Soft), 44);
}

// The first HardX2First claim is doubled and the second is not: 200, then 300. The second number
// of SoftTime is a minimum: 60 seconds at income 30 are worth 60, so 500 is paid, while 600
// seconds pay 600. Fractions of AdTickets and EventSkillTokens are dropped.
TEST_F(GameSystemTest, RewardsReachTheirValues) {
    struct Case {
        std::string reward;
        GameParamType value;
        float expected;
    };
    _system->SetIncome(30);
    for (const Case& claim : std::vector<Case>{
             {"HardX2First-100", Hard, 200},
             {"HardX2First-100", Hard, 300},
             {"SoftTime-60-500", Soft, 540},
             {"SoftTime-600-500", Soft, 1140},
             {"AdTickets-2.9", AdTickets, 2},
             {"EventSkillTokens-3.5", EventSkillTokens, 3},
             {"Scientist-1", Researchers, 2},
             {"Scientist-1", MaxResearchers, 3},
             {"MaxWorkers-1", MaxWorkers, 2},
         }) {
        const Reward reward = Reward::Parse(claim.reward);
        _system->ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::Quest, reward.Id);
        EXPECT_EQ(Value(claim.value), claim.expected) << claim.reward;
    }
    // The single MaxWorkers claim above raised the value without setting this flag; the list
    // claimed below does set it.
    EXPECT_FALSE(_flags->Has(GameFlag::WorkerIsBought));
    _system->ClaimReward(Card, 2.9, GetCurrencyPlace::Quest, 4);
    EXPECT_EQ(Resolve<CardsFactory>().GetCard(4)->Amount(), 2);

    _system->ClaimReward(Reward::ParseList("Tokens-7;MaxWorkers-1;NoAds"), GetCurrencyPlace::Quest);
    EXPECT_EQ(Value(Tokens), 0) << "the first entry stands for the box";
    EXPECT_TRUE(_flags->Has(GameFlag::WorkerIsBought));
    EXPECT_TRUE(_flags->Has(GameFlag::AllAdsRemoved));
}

TEST_F(GameSystemTest, RewardsAreShownInTheLookOfTheLocation) {
    EXPECT_EQ(_system->GetRewardText(Soft, 12500), "<sprite name=Soft>+12.5K");
    EXPECT_EQ(_system->GetRewardText(Box, 1), "<sprite name=box-1>+1");
    EXPECT_EQ(_system->GetRewardText(Tokens, 5, 0, false), "+5");
    // Takings are cash, and read as the cash counter writes it, never as a long raw number.
    _system->SetIncome(85.99999F);
    // 600 seconds at this income make about 1719.9998, shown as 1.72K.
    EXPECT_EQ(_system->GetRewardText(SoftTime, 600), "<sprite name=Soft>+1.72K");
    EXPECT_EQ(_system->GetIconText(Box, 2, 100), "<sprite name=box-2_Event_100>");
    EXPECT_EQ(_system->GetIconText(Hard, 0, 100), "<sprite name=Hard>");
    // The picture depends on the seconds of income granted, so longer spans get bigger ones.
    EXPECT_EQ(_system->GetRewardSprite(SoftTime, 0, 1800).Name(), "cash-2");
    // An event's town pays takings in its own cash.
    EXPECT_EQ(_system->GetRewardSprite(SoftTime, 0, 600, 100).Name(), "Soft_Event_100");
    EXPECT_EQ(_system->GetRewardSprite(SoftTime, 0, 7200, 100).Name(), "Soft_Event_100_Big");
    EXPECT_THROW(_system->GetRewardText(GameParamType::Boost, 1, -5), std::runtime_error);

    // An unknown id gives an empty sprite and a logged error here, whereas the text of an unknown
    // boost throws.
    EXPECT_FALSE(_system->GetRewardSprite(CollectionCard, -5));
    EXPECT_THAT(_analytics.back(), testing::StartsWith("LogError [GameSystem, GetRewardSprite"));
}

// One jump to 3200 sends a single BuryCorpses and passes four progress marks at once. A change of
// zero, a move and a new launch must not send it again.
TEST_F(GameSystemTest, OnlyARiseInPlayCountsAsABurial) {
    Forget();
    Param(Corpses).SetValue(3200);
    EXPECT_THAT(_tasks, ElementsAre("BuryCorpses []", "ReachBuriedCorpses [3200, 1]"));
    EXPECT_THAT(_analytics, ElementsAre("Prog1 []", "Prog5 []", "Prog10 []", "Prog15 []"));

    Forget();
    Param(Corpses).Change(0);
    MoveTo(Village);
    Begin();
    // Without the restored value, the missing event would prove nothing.
    ASSERT_EQ(Value(Corpses), 3200);
    EXPECT_THAT(_tasks, testing::Not(Contains("BuryCorpses []")));
}

class DailyRestartTest : public CoreTest {
protected:
    /// How many times the day restarts while the game starts at that moment.
    int RestartsOnLaunchAt(DateTime now) {
        // The game is closed before the clock moves, so the new time is met at launch and not as a
        // jump during play.
        Quit();
        GetClock().Set(now);
        Prepare();
        _restarts = 0;
        // The handler goes in between Prepare and the rest of the loading, because a restart may
        // come before loading ends.
        _system->OnResetLocalTimers += {&_owner, [this] { ++_restarts; }};
        PlayUntilLoaded();
        Play(1);
        return _restarts;
    }

    int _restarts = 0;
};

// The day turns at 04:00. The launch on January 2 has passed three such times since the first one,
// yet restarts once. From 04:20 that day, 29 hours lead to 09:20 on January 3, past one more
// restart, which leaves January 4 at 04:00 as the next.
TEST_F(DailyRestartTest, TheDayRestartsOnceWheneverItsTimeHasPassed) {
    EXPECT_EQ(RestartsOnLaunchAt({2025, 12, 30, 12}), 1);
    EXPECT_EQ(RestartsOnLaunchAt({2025, 12, 31, 3, 30}), 0);
    EXPECT_EQ(RestartsOnLaunchAt({2026, 1, 2, 4, 10}), 1);
    EXPECT_EQ(RestartsOnLaunchAt({2026, 1, 2, 4, 20}), 0);

    Absent(29 * Hour);
    Play(1);
    EXPECT_EQ(_restarts, 1);
    EXPECT_EQ(_system->DailyRestartTime(), DateTime(2026, 1, 4, 4));
}

// Noon on December 1 plus 17 hours is 05:00 on December 2, just past four. Had the time planned in
// January been kept, the restart would be weeks away.
TEST_F(DailyRestartTest, AClockSetBackDelaysTheRestartByADayAtMost) {
    EXPECT_EQ(RestartsOnLaunchAt({2026, 1, 5, 12}), 1);
    EXPECT_EQ(RestartsOnLaunchAt({2025, 12, 1, 12}), 0);
    Absent(17 * Hour);
    Play(1);
    EXPECT_EQ(_restarts, 1);
}

// The launch falls ten seconds before four, and the 20 seconds played afterwards cross it.
TEST_F(DailyRestartTest, ANewGameBeforeFourWaitsForIt) {
    EXPECT_EQ(RestartsOnLaunchAt({2025, 6, 2, 3, 59, 50}), 0);
    Play(20);
    EXPECT_EQ(_restarts, 1);
}

} // namespace

} // namespace qa
