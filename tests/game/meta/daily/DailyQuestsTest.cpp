/*
 * Takes daily quests from the events that advance them to the claims that pay them, with restarts
 * in between to see what is kept. The fixture puts the quests into the balance before the game
 * begins, and events sent by a test move them on. A claim pays the quest and adds its points to
 * the day's counter; the counter passes stars that pay gems, and at the target the box can be
 * opened. Results are read from the game's parameters, the window's rows and the analytics lines.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/daily/DailyQuestWindow.h"
#include "game/meta/daily/DailyQuestsSystem.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::StartsWith;

class DailyQuestsTest : public CoreTest {
protected:
    // The numbers go in as the text columns of a balance row, and OnParsed comes last, after the
    // columns are filled.
    static TaskConfig Quest(int id, GameEvents type, int points, int gems, int goal, std::string reward = "Soft-60") {
        TaskConfig row;
        row.ID = id;
        row.TaskType = type;
        row.Var1 = std::to_string(points);
        row.Var2 = std::to_string(gems);
        row.Var3 = std::to_string(goal);
        row.RewardText = std::move(reward);
        row.Class = TaskClass::DailyQuest;
        row.OnParsed();
        return row;
    }

    // The lists are copied into the edit, which is kept beyond this call, so a later Begin() in
    // the same test brings up the same quests. It has to be set before Begin(). The star rewards
    // 5, 7 and 11 add up to a different sum in each combination, so the gems gained tell which
    // stars paid.
    void BeginWith(std::vector<TaskConfig> quests, std::vector<TaskConfig> conditions = {}) {
        _dailyQuests = true;
        _editBalance = [quests, conditions](BalanceConfig& balance) {
            balance.DailyQuests = quests;
            balance.TutorialConditions = conditions;
            balance.DailyQuestsTargetPoints = 100;
            balance.DailyQuestsRewards = {{{}, Hard, 5}, {{}, Hard, 7}, {{}, Hard, 11}};
        };
        Begin();
    }

    static void Send(GameEvents type, const Arguments& parameters = {}) {
        Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, type, parameters);
    }

    // Looked up afresh at each call, by the order of the chain and not by the order of the
    // window's rows.
    GameTask& QuestAt(std::size_t index) const { return *_chain->DailyQuests().at(index); }
    long Sent(std::string_view start) const {
        return std::ranges::count_if(_analytics, [&](const std::string& line) { return line.starts_with(start); });
    }

    DailyQuestWindow& OpenWindow() {
        Resolve<WindowsSystem>().OpenWindow<DailyQuestWindow>();
        Play(1);
        return *Resolve<WindowsSystem>().GetWindow<DailyQuestWindow>();
    }
    // The row is a place in the window, and places change as quests are paid: once quest 1 is
    // claimed from row 0, quest 2 stands there.
    static void Claim(DailyQuestWindow& window, std::size_t row) { window.Items().at(row)->Button().SimulateClick(); }

    Inject<TaskSystem> _chain;
};

TEST_F(DailyQuestsTest, ANewDayStartsTheQuestsOverAndTheirPointsOnlyOnceTheBoxWasTaken) {
    BeginWith({Quest(1, GameEvents::Launch, 10, 0, 1), Quest(2, GameEvents::BuryCorpses, 20, 0, 2)});
    EXPECT_TRUE(QuestAt(0).IsCompleted());
    Send(GameEvents::BuryCorpses, {2});
    ASSERT_TRUE(QuestAt(1).IsCompleted());
    // Set by hand, since no quest is claimed here. Values other than zero let each restart show
    // whether it keeps or clears them.
    Param(DailyQuestsRewardCounter).SetValue(40);
    Param(DailyQuestsStarsReceived).SetValue(1);

    _chain->RestartDailyQuests();
    EXPECT_EQ(Value(DailyQuestsRewardCounter), 40) << "the box was not taken: the points carry over";
    EXPECT_EQ(Value(DailyQuestsStarsReceived), 1);
    // The launch quest, with a goal of 1, is complete again right after the restart, while the
    // burial quest goes from 2 back to 0.
    EXPECT_TRUE(QuestAt(0).IsCompleted());
    EXPECT_EQ(QuestAt(1).CurrentCount(), 0);

    // A quest done on the day before is heard again, and once.
    _analytics.clear();
    Send(GameEvents::BuryCorpses, {2});
    EXPECT_EQ(Sent("TaskStart [2, BuryCorpses, daily"), 1);
    EXPECT_EQ(Sent("TaskCompleted [2, BuryCorpses, daily"), 1);

    Param(DailyQuestsRewardReceived).SetValue(1);
    _chain->RestartDailyQuests();
    for (const GameParamType type : {DailyQuestsRewardCounter, DailyQuestsRewardReceived, DailyQuestsStarsReceived}) {
        EXPECT_EQ(Value(type), 0) << EnumName(type);
    }
    // The lines were cleared after the first restart, so this one comes from the second.
    EXPECT_EQ(Sent("TaskAvailable [1, Launch, daily"), 1);
}

TEST_F(DailyQuestsTest, CountsAndFiredConditionsOutlastARestart) {
    TaskConfig condition = Quest(109, GameEvents::BuryCorpses, 0, 0, 1);
    condition.Class = TaskClass::TutorialLaunch;
    BeginWith({Quest(1, GameEvents::CurrencySpend, 10, 0, 600), Quest(2, GameEvents::BuryCorpses, 20, 0, 5)},
              {condition});
    // A spend goal follows the income, so it is compared with the goal read before the restart and
    // not with the 600 of the row.
    const float goal = QuestAt(0).NeedCount();
    Send(GameEvents::BuryCorpses);
    ASSERT_TRUE(_chain->TutorialConditions().at(0)->IsCompleted());

    Begin();
    EXPECT_EQ(QuestAt(1).CurrentCount(), 1);
    EXPECT_EQ(QuestAt(0).NeedCount(), goal);
    EXPECT_TRUE(_chain->TutorialConditions().at(0)->IsFinished()) << "a fired condition does not fire again";
}

TEST_F(DailyQuestsTest, TheIdleTutorialWaitsForTheRunningOneAndCountsAgain) {
    TaskConfig condition = Quest(114, GameEvents::BuryCorpses, 0, 0, 2);
    condition.Class = TaskClass::TutorialLaunch;
    BeginWith({}, {condition});
    GameTask& idle = *_chain->TutorialConditions().at(0);
    _flags->Set(GameFlag::TutorialRunning);
    // One event worth the whole goal of 2 would be enough to complete the condition; while another
    // tutorial runs, the count ends at 0 instead.
    Send(GameEvents::BuryCorpses, {2});
    _flags->Remove(GameFlag::TutorialRunning);
    EXPECT_EQ(idle.State(), TaskState::InProgress);
    EXPECT_EQ(idle.CurrentCount(), 0);
    Send(GameEvents::BuryCorpses);
    EXPECT_EQ(idle.CurrentCount(), 1) << "it still listens";
}

TEST_F(DailyQuestsTest, ClaimsPayEveryRewardAndEveryStarPassedAndTheBoxOnceAtTheTarget) {
    // Quests 1 and 2 are worth 60 + 40 = 100 points, exactly the target. Quest 3 gets no event and
    // stays unfinished, which gives the sorting a row that is neither claimable nor paid.
    BeginWith({Quest(1, GameEvents::BuryCorpses, 60, 2, 1, "Tokens-25"),
               Quest(2, GameEvents::EmbalmCorpses, 40, 0, 1, "Soft-60"), Quest(3, GameEvents::LevelFinish, 5, 0, 9)});
    DailyQuestWindow& window = OpenWindow();
    Send(GameEvents::EmbalmCorpses);
    Send(GameEvents::BuryCorpses);
    // Filled again after the events, so that the rows are sorted with two quests ready to claim.
    window.FillQuests();
    EXPECT_EQ(window.Items()[0]->Quest()->ID(), 1) << "claimable quests come first";
    EXPECT_EQ(window.Items()[2]->Quest()->ID(), 3);
    const auto rewards = [&](std::size_t row) {
        return window.Items()[row]->GetNode().Find("Rewards")->Get<Text>()->GetText();
    };
    EXPECT_EQ(rewards(0), "<sprite name=Hard>2 <sprite name=Tokens>25");
    EXPECT_EQ(rewards(1), "<sprite name=Hard>+0 <sprite name=Soft>+" +
                              PrettyPrint::ToFormattedString(Resolve<CalculationComponent>().GetIncomeByTime(60)));

    const float gems = Value(Hard);
    const float tokens = Value(Tokens);
    const float soft = Value(Soft);
    Claim(window, 0);
    // 60 of 100 points pass the first two stars at once.
    EXPECT_EQ(Value(Hard), gems + 2 + 5 + 7);
    EXPECT_EQ(Value(Tokens), tokens + 25);
    EXPECT_EQ(window.Items()[0]->Quest()->ID(), 2);
    EXPECT_EQ(window.Items()[2]->Quest()->ID(), 1) << "paid quests come last";
    // Row 2 now holds quest 1, already paid, so the gems stay at 2 + 5 + 7 = 14.
    Claim(window, 2);
    EXPECT_EQ(Value(Hard), gems + 14) << "a paid quest pays once";

    // Index -1 gives the button of the box.
    BaseButton& get = *window.GetTutorialButton(-1);
    EXPECT_FALSE(get.Interactable());
    // Clicked although it is not interactable: the box must stay shut, not just look shut.
    get.SimulateClick();
    EXPECT_EQ(Value(DailyQuestsRewardReceived), 0) << "the box opens only at the target";

    Claim(window, 0);
    EXPECT_EQ(Value(Soft), soft + Resolve<CalculationComponent>().GetIncomeByTime(60)) << "a minute's income";
    // The last 40 points bring the counter to 100 and pass the third star; the quest itself gives
    // 0 gems.
    EXPECT_EQ(Value(Hard), gems + 14 + 11);
    EXPECT_EQ(Value(DailyQuestsStarsReceived), 3);
    EXPECT_TRUE(get.Interactable());
    get.SimulateClick();
    EXPECT_EQ(Value(DailyQuestsRewardReceived), 1);
}

TEST_F(DailyQuestsTest, EachPayOfTheDayIsTakenOnceInOrderAndOutlastsAKillStraightAfter) {
    BeginWith({Quest(1, GameEvents::BuryCorpses, 100, 3, 1, "Tokens-25")});
    // Resolved at each call, because killed() begins a new run and a reference kept from before
    // would belong to the old one.
    const auto daily = []() -> DailyQuestsSystem& { return Resolve<DailyQuestsSystem>(); };
    const auto cards = [] {
        int amount = 0;
        for (const CardUI* card : Resolve<CardsFactory>().All()) {
            amount += card->Amount();
        }
        return amount;
    };
    // With no save of the clock's in between.
    const auto killed = [this] {
        Kill();
        Begin();
    };
    EXPECT_FALSE(daily().Claim(QuestAt(0))) << "the goal is not reached";
    Send(GameEvents::BuryCorpses);
    const float gems = Value(Hard);
    const float tokens = Value(Tokens);
    EXPECT_TRUE(daily().Claim(QuestAt(0)));
    EXPECT_FALSE(daily().Claim(QuestAt(0)));
    EXPECT_FALSE(daily().CompleteByAd(QuestAt(0))) << "an ad watched late changes nothing";
    killed();
    EXPECT_TRUE(QuestAt(0).IsFinished());
    EXPECT_EQ(Value(DailyQuestsRewardCounter), 100);
    // Just the quest's own 3 gems so far: its 100 points make all three stars due but pay none of
    // them.
    EXPECT_EQ(Value(Hard), gems + 3);
    EXPECT_EQ(Value(Tokens), tokens + 25);

    // With the window shut nothing pays the stars by itself; asked for, they pay in order and once.
    EXPECT_EQ(daily().DueStars(), (std::vector{1, 2, 3}));
    // Star 2 is due, but star 1 has not been taken yet.
    EXPECT_FALSE(daily().ReceiveReward(2));
    for (int star = 1; star <= DailyQuestsSystem::StarCount; ++star) {
        EXPECT_TRUE(daily().ReceiveReward(star)) << star;
        EXPECT_FALSE(daily().ReceiveReward(star)) << star;
    }
    killed();
    EXPECT_EQ(Value(DailyQuestsStarsReceived), 3);
    EXPECT_EQ(Value(Hard), gems + 3 + 5 + 7 + 11);

    std::size_t shown = 0;
    const auto show = [&](const DailyQuestsSystem::BoxItems& items) { shown += items.size(); };
    ASSERT_TRUE(daily().OpenBox({&_owner, show}));
    EXPECT_GT(shown, 0);
    EXPECT_FALSE(daily().OpenBox({&_owner, show}));
    // The test does not set what the box holds, so the amounts are noted after the opening and
    // must be the same after the kill.
    const int held = cards();
    const float hard = Value(Hard);
    const float boxTokens = Value(Tokens);
    killed();
    EXPECT_EQ(Value(DailyQuestsRewardReceived), 1);
    EXPECT_EQ(cards(), held);
    EXPECT_EQ(Value(Hard), hard);
    EXPECT_EQ(Value(Tokens), boxTokens);
}

} // namespace

} // namespace qa
