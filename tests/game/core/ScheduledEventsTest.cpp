/*
 * Checks when the entries of TimelineSystem fire: at midnight, after a span of play, or once a
 * count is reached. The tests move the clock or play for set spans, then read the values, flags
 * and recorded events that the entries change.
 */
#include "game/core/CoreTest.h"
#include "game/core/events/TimelineSystem.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::Contains;
using EventType = TimelineSystem::EventType;

class ScheduledEventsTest : public CoreTest {
protected:
    const TimeLineInvokeClass& Entry(EventType type) const {
        const std::vector<TimeLineInvokeClass>& entries = _timeline->Data();
        // A type that is not in the list gives an index equal to its size, so at() throws instead
        // of reading past the end.
        return entries.at(std::ranges::find(entries, type, &TimeLineInvokeClass::Type) - entries.begin());
    }

    Inject<TimelineSystem> _timeline;
};

// From about 18:02 the absences lead to 23:02, 01:02, 19:02, 01:02 and three days later. The value
// returns to 0 just where midnight was crossed.
TEST_F(ScheduledEventsTest, DailyEventsComeAtMidnightWheneverTheGameWasInstalled) {
    GetClock().Set({2025, 6, 2, 18});
    Begin();
    Play(125); // The first daily reward.
    for (const auto& [hours, renewed] : {std::pair{5, false}, {2, true}, {18, false}, {6, true}, {72, true}}) {
        Param(DailyRewardReceived).SetValue(1);
        Absent(hours * Hour);
        Play(1);
        EXPECT_EQ(Value(DailyRewardReceived) == 0, renewed) << GetClock().Now().ToString();
    }
}

// The minute reports interrupt nothing, so they go on during the tutorial.
TEST_F(ScheduledEventsTest, ARunningTutorialPostponesWhatWouldInterruptIt) {
    Begin();
    _flags->Set(GameFlag::TutorialRunning);
    Play(125);
    EXPECT_EQ(Value(DailyRewardReceived), 1);
    EXPECT_EQ(Entry(EventType::OpenEventWindow).Time, 180);
    EXPECT_THAT(_analytics, testing::IsSupersetOf({"Timer [1]", "Timer [2]"}));
}

TEST_F(ScheduledEventsTest, TheDefaultsRunOnAFirstVisitToAnEventToo) {
    _editBalance = [](BalanceConfig& balance) {
        balance.MaxAdCount = 5;
        balance.MaxAdResetTime = 50;
    };
    Begin();
    Play(70);
    MoveTo(Fair);
    // Low counts make the reset visible: it is due after 50 seconds, between the checks at 45 and
    // 65.
    _params->LoadFromData({{AdPlacement::RoomInfo, 2}, {AdPlacement::FastCash, 1}});
    Play(45);
    EXPECT_EQ(_params->AdParams().front().Count, 2);
    Play(20);
    EXPECT_EQ(_params->AdParams().front().Count, 5);
    // The minutes run on across the move: 70 seconds before it and 65 after pass each mark once.
    EXPECT_THAT(_analytics, Contains("Timer [1]").Times(1));
    EXPECT_THAT(_analytics, Contains("Timer [2]").Times(1));
}

TEST_F(ScheduledEventsTest, TheThirtiethCorpseOpensTheDailyQuestsOnce) {
    Begin();
    for (const auto& [corpses, opens] : {std::pair{29.0F, false}, {30.0F, true}, {31.0F, false}}) {
        // Taking the flag away each time shows that 31 does not open the quests again.
        _flags->Remove(GameFlag::DailyQuestOpened);
        Param(Corpses).SetValue(corpses);
        EXPECT_EQ(_flags->Has(GameFlag::DailyQuestOpened), opens) << corpses;
    }
}

} // namespace

} // namespace qa
