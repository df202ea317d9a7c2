/*
 * Runs the event town from its announcement to the collecting of its rewards, with the corpse
 * ladder, skills, tasks and skill tutorial that belong to it. A test fills _events and _edit, and
 * Begin starts the game with a balance built from them. Time passes through the game clock and
 * Play, and MoveTo carries the player between home and the town, which switches the bar, boosts
 * and tasks on or off. Several tests quit, kill or relaunch the game to see what the save files
 * bring back.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/data/ContentIds.h"
#include "game/events/location/EventLocationMoveBackView.h"
#include "game/events/location/EventLocationRewardProgressView.h"
#include "game/events/location/EventLocationRewardWindow.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/location/EventSkillItem.h"
#include "game/events/location/EventSkillWindow.h"
#include "game/meta/tasks/EventLocationTaskHudButton.h"
#include "game/meta/tasks/EventLocationTaskSystem.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {
namespace {

using enum GameParamType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Ties an event row to its ladder: Row and LadderStep both write it as the reward group.
constexpr int Group = 5;
constexpr int SkillBoost = 9101;
constexpr int Town = 192;

// The dates go in as text, as the config holds them. They are meant to be in the order show,
// start, end.
LongTimeEventConfig Row(int id, DateTime show, DateTime start, DateTime end) {
    LongTimeEventConfig row;
    row.EventId = id;
    row.RegionId = Town;
    row.RewardGroupId = Group;
    row.StartShowButtonDateString = show.ToString();
    row.StartDateString = start.ToString();
    row.EndDateString = end.ToString();
    return row;
}

/// A task of the town that is done on arrival.
TaskConfig ArrivalTask(int id, std::string reward, TaskAction completed = TaskAction::None) {
    TaskConfig row;
    row.ID = id;
    row.Region = Town;
    row.TaskType = GameEvents::Launch;
    row.Var3 = "1";
    row.RewardText = std::move(reward);
    row.ActionCompleted = completed;
    // Has to come after the fields are set. A caller that changes the type or Var3 afterwards
    // calls it again, as the burials task further down does.
    row.OnParsed();
    return row;
}

// The corpses are a running total and not an addition to the step before: with 10, 20 and 30, a
// count of 25 has passed two steps.
EventLocationProgressConfig LadderStep(int id, int corpses, EventRewardTime time, float hard) {
    EventLocationProgressConfig step;
    step.RewardGroupId = Group;
    step.RewardId = id;
    step.RewardCorpse = corpses;
    step.EventRewardTime = time;
    step.FirstReward = Reward(Hard, 0, hard);
    return step;
}

/// The real game, whose event town is the bare Fair, with a ladder of 10, 20 and 30 corpses that pays 1 and 10 gems
/// on the spot and 100 at the end. The event runs from an hour ago for a day.
class EventLocationTest : public CoreTest {
protected:
    EventLocationTest() {
        // Reads _events and _edit when the balance is built, so a test sets both before Begin, and
        // a relaunch applies them again. _edit runs last and can override everything above it. The
        // task list is emptied so that no task reward mixes with the gem counts unless a test asks
        // for tasks.
        _editBalance = [this](BalanceConfig& balance) {
            balance.LongTimeEventConfigs = _events;
            balance.EventLocationProgressConfig = {LadderStep(0, 10, EventRewardTime::Immediately, 1),
                                                   LadderStep(1, 20, EventRewardTime::Immediately, 10),
                                                   LadderStep(2, 30, EventRewardTime::Finish, 100)};
            balance.EventSkillsConfigs.at(0).Price1 = 10;
            balance.EventSkillsConfigs.at(0).Price2 = 1.5F;
            balance.EventLocationTasks = {};
            _edit(balance);
        };
    }

    DateTime Now() { return GetClock().Now(); }
    // One hour into the event with 23 to go, so advancing the clock by 24 hours ends it.
    void UseRunningEvent() { _events = {Row(7, Now().AddHours(-2), Now().AddHours(-1), Now().AddHours(23))}; }

    /// Quits, saving, and starts again.
    void Relaunch() {
        // The systems are made anew, so references taken before this call must not be used after
        // it. The static helpers below resolve theirs on each call for that reason.
        Quit();
        Begin();
    }

    static EventLocationSystem& System() { return Resolve<EventLocationSystem>(); }
    // Inside the class this method hides the enumerator of the same name, so the enumerator needs
    // its full name here, while LadderStep outside can use the short one.
    static float Hard() { return Value(GameParamType::Hard); }
    static Node& Bar() {
        return Resolve<WindowsSystem>().GetGamePlayElement(GamePlayElement::EventLocationProgressReward)->GetNode();
    }
    static std::string BarText() { return Bar().Find("Bar/Label")->Get<Text>()->GetText(); }
    static float BarFill() { return Bar().Find("Bar/Fill")->Get<Image>()->FillAmount(); }
    static bool Shown(Node& root, std::string_view path) { return root.Find(path)->IsActive(); }

    std::vector<LongTimeEventConfig> _events;
    std::function<void(BalanceConfig&)> _edit = [](BalanceConfig& /*balance*/) {};
};

TEST_F(EventLocationTest, TheBarShowsTheWayToTheNextRewardAndHowManyStepsAreBehind) {
    UseRunningEvent();
    Begin();
    Play(1);
    EXPECT_EQ(System().State(), EventLocationState::CanMoveToEvent);
    EXPECT_FALSE(Shown(Bar(), "Content")) << "the bar is for inside the town";
    auto& windows = Resolve<WindowsSystem>();
    Node& skillTokens = windows.GetGamePlayElement(GamePlayElement::SkillToken)->GetNode();
    const auto cash = [&] {
        return std::string(windows.GetGamePlayElement(GamePlayElement::Soft)
                               ->GetNode()
                               .Find("Icon")
                               ->Get<Image>()
                               ->GetSprite()
                               .Name());
    };
    const std::string homeCash = cash();
    EXPECT_FALSE(skillTokens.IsActiveSelf());

    MoveTo(Fair);
    EXPECT_EQ(System().State(), EventLocationState::CanMoveToBack);
    EXPECT_TRUE(skillTokens.IsActiveSelf()) << "skill tokens are counted in town";
    Node& aroundTown = windows.GetGamePlayElement(GamePlayElement::LocationsButton)->GetNode();
    EXPECT_FALSE(aroundTown.IsActiveSelf()) << "the town has no corpse points to list";
    Node& fund = windows.GetGamePlayElement(GamePlayElement::GrowthFundButton)->GetNode();
    EXPECT_FALSE(fund.IsActiveSelf()) << "the fund counts the home's burials and opens only there";
    EXPECT_NE(cash(), homeCash) << "the town counts its own coin";
    // The label counts towards the next step, at 30, while the fill covers only the stretch since
    // the last one: (25 - 20) / (30 - 20) = 0.5. Markers 0 and 1 are lit because 10 and 20 are
    // behind.
    Param(Corpses).SetValue(25);
    EXPECT_EQ(BarText(), "25/30");
    EXPECT_FLOAT_EQ(BarFill(), 0.5F);
    const auto marker = [](int k) -> Node& { return *Bar().Find("Markers/Marker" + std::to_string(k)); };
    EXPECT_TRUE(Shown(marker(0), "On") && Shown(marker(1), "On") && Shown(marker(2), "Off"));
    EXPECT_FALSE(marker(3).IsActive()) << "a marker without a step is hidden";
    EXPECT_TRUE(Shown(Bar(), "Next"));

    // Beyond the last step the label stops at that step's 30 and does not show 35.
    Param(Corpses).SetValue(35);
    EXPECT_EQ(BarText(), "30/30");
    EXPECT_FLOAT_EQ(BarFill(), 1);
    EXPECT_FALSE(Shown(Bar(), "Next"));

    MoveTo(FirstLocation);
    EXPECT_FALSE(skillTokens.IsActiveSelf());
    EXPECT_TRUE(aroundTown.IsActiveSelf());
    EXPECT_TRUE(fund.IsActiveSelf());
    EXPECT_EQ(cash(), homeCash);
}

TEST_F(EventLocationTest, TheBarHidesWithoutALadderAndShowsNoMoreStepsThanItHasMarkers) {
    UseRunningEvent();
    // Captured by reference, so each Begin in the loop below builds a ladder of the length set
    // just before it.
    int steps = 0;
    _edit = [&](BalanceConfig& balance) {
        balance.EventLocationProgressConfig.clear();
        for (int k = 0; k < steps; ++k) {
            balance.EventLocationProgressConfig.push_back(LadderStep(k, 10 * (k + 1), EventRewardTime::Finish, 1));
        }
    };
    for (const int count : {0, 12}) {
        steps = count;
        Begin();
        Play(1);
        MoveTo(Fair);
        // Eleven of the twelve steps, up to 110, are passed, so the label aims at the twelfth, at
        // 120, although the ladder is longer than the row of markers.
        Param(Corpses).SetValue(115);
        EXPECT_EQ(Shown(Bar(), "Content"), count > 0) << count << " steps";
        if (count > 0) {
            EXPECT_EQ(BarText(), "115/120");
            EXPECT_TRUE(Shown(Bar(), "Markers/Marker9/On"));
        }
        Quit();
    }
}

TEST_F(EventLocationTest, StepsPaidOnTheSpotArePaidOnceAndTheRestWhenTheEventIsCollected) {
    UseRunningEvent();
    Begin();
    Play(1);
    MoveTo(Fair);
    const float before = Hard();
    Param(Corpses).SetValue(25);
    // Setting the same count again must pay nothing: the steps at 10 and 20 give 1 + 10 = 11 gems,
    // and each is reported once.
    Param(Corpses).SetValue(25);
    EXPECT_EQ(Hard(), before + 11);
    EXPECT_THAT(_analytics, Contains(StartsWith("LTEProgress [1, 3, ")).Times(1));
    EXPECT_THAT(_analytics, Contains(StartsWith("LTEProgress [2, 3, ")).Times(1));
    Play(4);

    // Coming back in counts from nothing until the town's own file is read: that neither lowers the count nor reports
    // the steps again.
    Relaunch();
    Play(1);
    // Drops the reports from before the restart, so that any progress report found below comes
    // from the return to the town.
    _analytics.clear();
    MoveTo(Fair);
    EXPECT_EQ(System().Data()->CountCorpse, 25);
    EXPECT_EQ(Hard(), before + 11);
    EXPECT_THAT(_analytics, Not(Contains(StartsWith("LTEProgress"))));
    Param(Corpses).SetValue(35);
    EXPECT_EQ(Hard(), before + 11) << "the last step is paid at the end";

    GetClock().Advance(24 * Hour);
    Play(1);
    EXPECT_EQ(System().State(), EventLocationState::MustMoveBack);
    System().ClickMoveToBackLocation();
    FinishChain();
    EXPECT_EQ(System().State(), EventLocationState::MustCollectReward);
    System().CollectRewards();
    // The last step adds its 100 to the 11 paid earlier. The steps paid on the spot are not paid
    // again here, and the second collection below adds nothing.
    EXPECT_EQ(Hard(), before + 111);
    EXPECT_THAT(_analytics, Contains(StartsWith("LTEFinished [3, ")));
    EXPECT_EQ(System().State(), EventLocationState::Wait);
    System().CollectRewards();
    EXPECT_EQ(Hard(), before + 111);
}

TEST_F(EventLocationTest, ANewPlayersEventLastsThreeDaysAndItsEndSendsThePlayerHomeToCollect) {
    // Ten days is long enough for this ordinary event to be still running when the three days of
    // the first one are over, which the last check relies on.
    _events = {Row(7, Now().AddHours(-2), Now().AddHours(-1), Now().AddDays(10))};
    Begin();
    _flags->Remove(GameFlag::EventLocationTutorialEnd);
    Play(1);
    EXPECT_EQ(System().State(), EventLocationState::Wait) << "ordinary events wait for the first to be collected";
    const DateTime start = System().CurrentData();
    System().StartTutorialEvent();
    ASSERT_NE(System().CurrentConfig(), nullptr);
    EXPECT_EQ(System().Data()->EventId, EventLocationSystem::TutorialEventId);
    EXPECT_EQ(System().CurrentConfig()->Config.StartDateString, start.ToString());
    EXPECT_EQ((System().CurrentConfig()->EndDate - System().CurrentConfig()->StartDate).TotalSeconds(), 3 * 24 * Hour);

    // It survives a restart, with its own dates.
    Relaunch();
    // Taken away after each start, because this flag is what marks the player as done with the
    // first event.
    _flags->Remove(GameFlag::EventLocationTutorialEnd);
    Play(1);
    ASSERT_NE(System().CurrentConfig(), nullptr);
    EXPECT_EQ(System().CurrentConfig()->Config.EndDateString, start.AddDays(3).ToString());

    MoveTo(Fair);
    // Reaches all three steps at once. The 1 and 10 gems are paid here, before the balance is
    // noted further down, so collecting adds only the 100.
    Param(Corpses).SetValue(30);
    Param(EventSkillTokens).SetValue(50);
    System().GetSkillData().push_back({1, 2});
    Play(4);
    // Both files must exist now, or their absence after collecting would prove nothing.
    ASSERT_TRUE(GetFiles().Exists("game_longtimeevent") && GetFiles().Exists("level_lte_192"));

    GetClock().Advance(3 * 24 * Hour);
    Play(1);
    EXPECT_EQ(System().State(), EventLocationState::MustMoveBack);
    auto* over = Resolve<WindowsSystem>().GetWindow<MustMoveToBackLocation>();
    EXPECT_TRUE(over->IsOpened());
    Tap("Home");
    FinishChain();
    EXPECT_FALSE(over->IsOpened());
    EXPECT_EQ(_system->MapId(), 1);
    EXPECT_EQ(System().State(), EventLocationState::MustCollectReward);

    const float before = Hard();
    Resolve<WindowsSystem>().CloseAllWindows();
    Resolve<WindowsSystem>().OpenWindow<EventLocationRewardWindow>();
    Play(1);
    Tap("Collect/Collect");
    EXPECT_EQ(Hard(), before + 100);
    EXPECT_TRUE(_flags->Has(GameFlag::EventLocationTutorialEnd));
    EXPECT_EQ(Value(EventSkillTokens), 0);
    EXPECT_THAT(System().GetSkillData(), IsEmpty());
    EXPECT_FALSE(GetFiles().Exists("game_longtimeevent") || GetFiles().Exists("level_lte_192"));
    Play(1);
    EXPECT_EQ(System().State(), EventLocationState::CanMoveToEvent) << "the ordinary event comes next";
}

TEST_F(EventLocationTest, SkillsCostMoreEachLevelAndBoostOnlyInsideTheTown) {
    // The price is Price1 + Price2 * level with the fraction dropped: 10, 11.5, 13, 14.5 and 16
    // become 10, 11, 13, 14 and 16.
    EXPECT_EQ((std::vector{EventSkillItem::PriceAt({.Price1 = 10, .Price2 = 1.5F}, 0),
                           EventSkillItem::PriceAt({.Price1 = 10, .Price2 = 1.5F}, 1),
                           EventSkillItem::PriceAt({.Price1 = 10, .Price2 = 1.5F}, 2),
                           EventSkillItem::PriceAt({.Price1 = 10, .Price2 = 1.5F}, 3),
                           EventSkillItem::PriceAt({.Price1 = 10, .Price2 = 1.5F}, 4)}),
              (std::vector{10, 11, 13, 14, 16}));
    UseRunningEvent();
    // With a single skill left, the badge depends on that skill's price alone.
    _edit = [](BalanceConfig& balance) { balance.EventSkillsConfigs.resize(1); };
    Begin();
    Play(1);
    MoveTo(Fair);
    // Enough for four levels and a half.
    Param(EventSkillTokens).SetValue(10 + 11 + 13 + 14 + 5);
    auto* window = Resolve<WindowsSystem>().OpenWindow<EventSkillWindow>();
    Play(1);
    ASSERT_NE(window, nullptr);
    EventSkillItem& skill = *window->Items().front();
    Node& badge = *Resolve<WindowsSystem>().GetGamePlayElement(GamePlayElement::SkillButton)->GetNode().Find("Badge");
    // The four levels take 10 + 11 + 13 + 14 = 48 of the 53 tokens. The 5 left are short of the
    // next price, 16, so the badge goes out after the last click.
    for (int level = 0; level < 4; ++level) {
        EXPECT_TRUE(badge.IsActiveSelf());
        skill.ClickUpgrade();
    }
    EXPECT_EQ(EventSkillItem::GetLevel(System(), 1), 4);
    EXPECT_EQ(Value(EventSkillTokens), 5);
    EXPECT_FALSE(badge.IsActiveSelf()) << "the dot follows the new price";
    EXPECT_NEAR(Resolve<BoostSystem>().GetBoostById(SkillBoost)->GetBoostValue(), 1.4F, 1e-5);

    // The last level is for sale only once.
    Param(EventSkillTokens).SetValue(100);
    skill.ClickUpgrade();
    EXPECT_EQ(EventSkillItem::GetLevel(System(), 1), 5);
    EXPECT_TRUE(skill.IsMaxLevel());
    EXPECT_FALSE(badge.IsActiveSelf()) << "nothing is left to buy";
    skill.ClickUpgrade();
    EXPECT_EQ(EventSkillItem::GetLevel(System(), 1), 5);
    // 100 - 16 = 84: the fifth level was paid for, and the click at the top level took nothing.
    EXPECT_EQ(Value(EventSkillTokens), 84);

    const auto running = [] { return Resolve<BoostSystem>().GetBoostById(SkillBoost)->IsActive(); };
    EXPECT_TRUE(running());
    MoveTo(FirstLocation);
    EXPECT_FALSE(running());
    MoveTo(Fair);
    EXPECT_TRUE(running());
    EXPECT_NEAR(Resolve<BoostSystem>().GetBoostById(SkillBoost)->GetBoostValue(), 1.5F, 1e-5);
}

TEST_F(EventLocationTest, ARowShowsItsNewLevelBeforeTheDotHearsAndALevelWithoutItsPriceCostsNothing) {
    UseRunningEvent();
    _edit = [](BalanceConfig& balance) { balance.EventSkillsConfigs.resize(1); };
    Begin();
    Play(1);
    MoveTo(Fair);
    auto* window = Resolve<WindowsSystem>().OpenWindow<EventSkillWindow>();
    Play(1);
    ASSERT_NE(window, nullptr);
    EventSkillItem& skill = *window->Items().front();
    const EventSkillsConfig& row = skill.Config();
    const auto price = [&row](int level) { return EventSkillItem::PriceAt(row, level); };
    // Exactly the first price, so the row has nothing left to spend after one click.
    Param(EventSkillTokens).SetValue(static_cast<float>(price(0)));
    // What the row asks for when the others hear of a new level.
    std::vector<int> heard;
    // Notes the price at the moment of the notice. If the notice came before the row took its new
    // level, the first entry would be price(0) and not price(1).
    System().OnChangeSkills += {&_owner, [&] { heard.push_back(skill.GetPrice()); }};

    skill.ClickUpgrade();
    EXPECT_EQ(Value(EventSkillTokens), 0);
    // With no tokens left, this call and the click after it together add one level and leave the
    // balance at 0, so the skill ends at level 2 with two notices.
    skill.Upgrade();
    EXPECT_EQ(Value(EventSkillTokens), 0);
    skill.ClickUpgrade();
    EXPECT_EQ(EventSkillItem::GetLevel(System(), row.SkillId), 2);
    EXPECT_THAT(heard, ElementsAre(price(1), price(2)));
}

TEST_F(EventLocationTest, TheNextEventIsAnnouncedOnceTheLastHasBegun) {
    // In hours from the start, the first row shows at 1 and runs from 2 to 3, and the second shows
    // at 4. The steps below stop at 1.5 (announced), 2.5 (running), 3.5 (over, to be collected)
    // and 4.5, when the second is announced.
    _events = {Row(7, Now().AddHours(1), Now().AddHours(2), Now().AddHours(3)),
               Row(8, Now().AddHours(4), Now().AddHours(5), Now().AddHours(6))};
    Begin();
    Play(1);
    EXPECT_EQ(System().CurrentWaitConfig(), nullptr);
    const auto advance = [&](double hours) {
        GetClock().Advance(hours * Hour);
        Play(1);
    };
    advance(1.5);
    ASSERT_NE(System().CurrentWaitConfig(), nullptr);
    EXPECT_EQ(System().CurrentWaitConfig()->Config.EventId, 7);
    advance(1);
    EXPECT_EQ(System().State(), EventLocationState::CanMoveToEvent);
    advance(1);
    EXPECT_EQ(System().State(), EventLocationState::MustCollectReward);
    System().CollectRewards();
    Play(1);
    EXPECT_EQ(System().CurrentWaitConfig(), nullptr) << "the event that is over is not announced again";
    advance(1);
    ASSERT_NE(System().CurrentWaitConfig(), nullptr);
    EXPECT_EQ(System().CurrentWaitConfig()->Config.EventId, 8);
}

TEST_F(EventLocationTest, ASavedEventWithoutItsRowOrWithBadDatesIsNoEvent) {
    UseRunningEvent();
    Begin();
    Play(1);
    // The saved events are one with id 0, one whose id 99 has no row in the balance, and one that
    // brings its own dates, of which the start is no date at all. Each must leave the system
    // waiting, with nothing to collect, although a valid row is running.
    for (const EventLocationProgressData& saved :
         {EventLocationProgressData{.EventId = 0}, EventLocationProgressData{.EventId = 99, .CountCorpse = 5},
          EventLocationProgressData{.EventId = -1, .TutorialStartDateString = "soon", .TutorialEndDateString = ""}}) {
        System().LoadFromData(saved, {});
        EXPECT_EQ(System().CurrentConfig(), nullptr);
        EXPECT_EQ(System().State(), EventLocationState::Wait);
        EXPECT_FALSE(Shown(Bar(), "Content"));
    }
    Play(1);
    EXPECT_EQ(System().State(), EventLocationState::CanMoveToEvent) << "the running row takes over";
}

TEST_F(EventLocationTest, AnEventTaskOnceFinishedIsNeitherOfferedNorPaidAgain) {
    UseRunningEvent();
    _edit = [](BalanceConfig& balance) {
        balance.EventLocationTasks = {ArrivalTask(1, "Hard-3"), ArrivalTask(2, "Hard-4")};
    };
    Begin();
    Play(1);
    auto& tasks = Resolve<EventLocationTaskSystem>();
    EXPECT_EQ(tasks.GetCurrentTask(), nullptr) << "tasks are only in town";
    MoveTo(Fair);
    ASSERT_NE(tasks.GetCurrentTask(), nullptr);
    EXPECT_TRUE(tasks.GetCurrentTask()->IsCompleted());
    const float before = Hard();

    // The first from the task list.
    auto& windows = Resolve<WindowsSystem>();
    windows.OpenWindow<TaskListWindow>({tasks.GetCurrentTask(), &tasks});
    Play(1);
    Tap("Claim");
    EXPECT_EQ(Hard(), before + 3);
    // The second from the HUD while the list is open.
    ASSERT_NE(tasks.GetCurrentTask(), nullptr);
    // The second task is current as soon as the first is claimed, with no time played in between.
    EXPECT_EQ(tasks.GetCurrentTask()->ID(), 2);
    BaseGamePlayElement* bar = windows.GetGamePlayElement(GamePlayElement::TaskContainer);
    ASSERT_NE(bar, nullptr);
    bar->OnPressedButton();
    EXPECT_EQ(Hard(), before + 7);
    EXPECT_EQ(tasks.GetCurrentTask(), nullptr);
    Play(4);

    // The first visit returns within the same run and the second after a relaunch, so both the
    // state in memory and the saved one must remember the finished tasks.
    for (int visit = 0; visit < 2; ++visit) {
        MoveTo(FirstLocation);
        visit == 0 ? MoveTo(Fair) : (Relaunch(), Play(1), MoveTo(Fair));
        // A restart makes the game anew.
        auto& again = Resolve<EventLocationTaskSystem>();
        EXPECT_EQ(again.GetCurrentTask(), nullptr) << "visit " << visit;
        EXPECT_EQ(Hard(), before + 7);
        // The records of both finished tasks are kept; without them the tasks would look new.
        EXPECT_EQ(again.GetData().size(), 2U);
    }
}

TEST_F(EventLocationTest, TheTownKeepsItsTasksAndTheirCountsWhenLeftAndWhenKilledThere) {
    UseRunningEvent();
    _edit = [](BalanceConfig& balance) {
        // Starts as an arrival task and is turned into one that counts burials. Its goal of 10
        // stays out of reach, as the test makes only 5, so it remains the current task throughout.
        TaskConfig burials = ArrivalTask(2, "Hard-4");
        burials.TaskType = GameEvents::BuryCorpses;
        burials.Var3 = "10";
        burials.OnParsed();
        balance.EventLocationTasks = {ArrivalTask(1, "Hard-3"), burials};
    };
    Begin();
    Play(1);
    MoveTo(Fair);
    const auto tasks = [] { return &Resolve<EventLocationTaskSystem>(); };
    const auto bury = [] { Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tasks, GameEvents::BuryCorpses); };
    // Gives -1, which no count can equal, when there is no task or another one is current, so a
    // lost task fails the comparison and is not dereferenced.
    const auto burials = [&]() -> float {
        GameTask* task = tasks()->GetDeltaTask(0);
        return task != nullptr && task->ID() == 2 ? task->CurrentCount() : -1;
    };
    // The arrival task is claimed; the burials task counts on.
    auto& windows = Resolve<WindowsSystem>();
    windows.OpenWindow<TaskListWindow>({tasks()->GetCurrentTask(), tasks()});
    Play(1);
    Tap("Claim");
    Play(1);
    bury();
    ASSERT_EQ(burials(), 1);

    // Each round expects the count to equal its number and then adds one burial, so the count goes
    // from 1 to 5. The fourth round kills the game without the saving that Quit does, and finds 4
    // only because the play at the end of the third round had it written.
    for (int visit = 1; visit <= 4; ++visit) {
        if (visit < 4) {
            MoveTo(FirstLocation);
            EXPECT_EQ(tasks()->GetCurrentTask(), nullptr) << "visit " << visit;
            MoveTo(Fair);
        } else {
            // The game starts at home after a kill in town, whose file then holds what the town had.
            Kill();
            Begin();
            Play(1);
            MoveTo(Fair);
        }
        EXPECT_EQ(burials(), visit) << "visit " << visit;
        EXPECT_EQ(tasks()->GetData().size(), 2U) << "the claimed one stays claimed, visit " << visit;
        bury();
        Play(4); // one write at least
    }
    EXPECT_EQ(burials(), 5);
}

TEST_F(EventLocationTest, TheSkillTutorialOfATaskOpensTheSkillsAndEndsWhenTheyClose) {
    UseRunningEvent();
    _edit = [](BalanceConfig& balance) {
        // The task is complete on arrival, and its action starts the tutorial of the matching id
        // and region; the test itself taps and claims nothing.
        balance.EventLocationTasks = {ArrivalTask(1, "EventSkillTokens-10", TaskAction::StartTutorialSkill)};
        TutorialConfig skills;
        skills.Id = TutorialIds::Skill;
        skills.Region = Town;
        skills.StepId = 1;
        skills.StepAction = TutorialStepAction::SkillTutorial;
        skills.TutorialType = TutorialType::Event;
        // Replaces the whole list, so no other tutorial can be the current one.
        balance.Tutorial = {skills};
    };
    Begin();
    Play(1);
    MoveTo(Fair);
    Play(1);
    auto& tutorial = Resolve<TutorialSystem>();
    auto& windows = Resolve<WindowsSystem>();
    auto* window = windows.GetWindow<EventSkillWindow>();
    EXPECT_EQ(tutorial.CurrentTutorialId(), TutorialIds::Skill);
    ASSERT_TRUE(window->IsOpened()) << "the step opens the skills";
    windows.CloseWindow(window);
    Play(1);
    EXPECT_EQ(tutorial.CurrentTutorialId(), -1) << "closing them ends the tutorial";
}

} // namespace
} // namespace qa
