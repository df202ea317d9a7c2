/*
 * Advances the play clock and the all-time clock, and performs the entries whose moment has come
 * on the clock they wait for. A due entry is first put off if the tutorial demands it; otherwise
 * it gets its next moment or is marked as called, and only then is it performed, by its registered
 * function or by the switch in `Perform`. Whatever adds entries or moves their times sorts the
 * list again, so references into it are short-lived.
 */
#include "game/core/events/TimelineSystem.h"

#include <cmath>
#include <utility>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/GameBalanceInitializeComponent.h"
#include "game/core/state/ConnectionSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"

namespace qa {

namespace {

constexpr double Minute = 60;
constexpr double Day = 24 * 60 * Minute;
constexpr double ConfigCheckDelay = 10 * Minute;
constexpr double FirstDailyRewardDelay = 2 * Minute;

// Which clock an entry waits on.
constexpr bool OnPlayTime = true;
constexpr bool OnAllTime = false;

} // namespace

void TimelineSystem::Init() {
    _flags->OnFlagSet += {this, &TimelineSystem::OnFlagSet};
}

void TimelineSystem::Tick(float deltaTime) {
    _playTime += deltaTime;
    _allTime += deltaTime;
    // By position: performing an entry sorts the list and may add to it. One that is passed over waits a frame.
    for (std::size_t i = 0; i < _data.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Good only up to `InvokeEvent`, which sorts the list; after that it may refer to another
        // entry.
        TimeLineInvokeClass& entry = _data[i];
        if (!entry.IsCalled && (entry.IsPlaytimeOnly ? _playTime : _allTime) >= entry.Time) {
            InvokeEvent(entry);
        }
    }
}

void TimelineSystem::AddTimelineEvent(EventType type, double time, bool isPlaytime, bool checkIfCompleted) {
    if (Find(type) != nullptr) {
        return;
    }
    if (checkIfCompleted && time < _playTime) {
        Log::Warning("Failed to add timeline event {}. Play time is longer than target time", EnumName(type));
        return;
    }
    _data.push_back({.Type = type, .Time = time, .IsPlaytimeOnly = isPlaytime});
    Sort();
}

// The clocks must be loaded before this. A timer entry made at play time 0 is set for 60, and
// would be overdue at once if 5000 played seconds were loaded afterwards.
void TimelineSystem::AddMissingDefaults() {
    AddTimelineEvent(EventType::ConfigNeedChange, _playTime + ConfigCheckDelay, OnPlayTime);
    AddTimelineEvent(EventType::TimerEvent, _playTime + Minute, OnPlayTime);
    AddTimelineEvent(EventType::ResetAnalyticOfferEvent, NextMidnight(), OnAllTime);
    AddTimelineEvent(EventType::ResetAvailableAds, _allTime + _balance->DefaultBalance().MaxAdResetTime, OnAllTime);
    AddTimelineEvent(EventType::RestartDailyQuests, NextMidnight(), OnAllTime);
    AddTimelineEvent(EventType::ResetOpenEventWindow, NextMidnight(), OnAllTime);
    AddTimelineEvent(EventType::OpenEventWindow, _playTime + Minute, OnPlayTime);
}

void TimelineSystem::StartAdEvent() {
    AddTimelineEvent(EventType::RunFirstHardTutorial, _playTime + _balance->DefaultBalance().RunOffersTutorial,
                     OnPlayTime);
}

void TimelineSystem::RegisterEvent(EventType type, std::function<void()> perform, TutorialWait wait) {
    _performers[type] = std::move(perform);
    _waits[type] = wait;
}

void TimelineSystem::LoadData(double playtime, double allTime) {
    _playTime = playtime;
    _allTime = allTime;
}

void TimelineSystem::LoadData(const std::vector<TimeLineInvokeClass>& entries) {
    for (const TimeLineInvokeClass& saved : entries) {
        // A saved entry replaces the one of its type, which keeps the types unique; entries that
        // the save lacks stay.
        if (TimeLineInvokeClass* entry = Find(saved.Type)) {
            *entry = saved;
        } else {
            _data.push_back(saved);
        }
    }
    Sort();
}

void TimelineSystem::OnFlagSet(GameFlag flag) {
    if (flag == GameFlag::StartOffersOpened) {
        AddTimelineEvent(EventType::ShowStarterOffers, _playTime + _balance->DefaultBalance().TimeToShowAdRemoveOffer,
                         OnAllTime);
    } else if (flag == GameFlag::OfflineCorpsesOpened) {
        AddTimelineEvent(EventType::GetDailyRewards, _playTime + FirstDailyRewardDelay, OnAllTime);
    }
}

void TimelineSystem::InvokeEvent(TimeLineInvokeClass& entry) {
    if (PostponeForTutorial(entry)) {
        Sort();
        return;
    }
    // Copied, because after the sort `entry` may refer to a different element.
    const EventType type = entry.Type;
    // Comes before the action, so that whatever the action changes in the list is not overwritten,
    // and an entry that does not recur is already marked as called.
    Rearm(entry);
    Sort();
    Perform(type);
}

bool TimelineSystem::PostponeForTutorial(TimeLineInvokeClass& entry) const {
    const auto found = _waits.find(entry.Type);
    const TutorialWait wait = found == _waits.end() ? TutorialWait::None : found->second;
    if (wait == TutorialWait::WhileRunning && _flags->Has(GameFlag::TutorialRunning)) {
        // The minute is added to the entry's old time, not to the clock, so an entry far behind is
        // put off several times before it lies ahead again.
        entry.Time += Minute;
        return true;
    }
    if (wait == TutorialWait::UntilFinished && !_flags->Has(GameFlag::TutorialFinished)) {
        // For an entry on the play clock this about doubles the time: one due at 300 moves to 600,
        // and from there to 1200.
        entry.Time += _playTime;
        return true;
    }
    return false;
}

void TimelineSystem::Rearm(TimeLineInvokeClass& entry) const {
    switch (entry.Type) {
        case EventType::RestartDailyQuests:
        case EventType::GetDailyRewards:
        case EventType::ResetAnalyticOfferEvent:
        case EventType::ResetOpenEventWindow:
            entry.Time = NextMidnight();
            break;
        case EventType::TimerEvent:
            // Counted from the time it was due, not from now, so a late frame does not shift the
            // rhythm.
            entry.Time += Minute;
            break;
        case EventType::ResetAvailableAds:
            entry.Time += _balance->DefaultBalance().MaxAdResetTime;
            if (entry.Time < _allTime) {
                // After a long absence the missed periods are skipped, and the entry lands within
                // a second after now. With a reset time of 100, an old time of 1000 and a clock at
                // 1500.5, it goes to 1100, and then 401 more make it 1501.
                entry.Time += std::trunc(_allTime - entry.Time) + 1;
            }
            break;
        // `OpenEventWindow` ends up here too; `RearmEventWindow` makes it due again.
        default:
            entry.IsCalled = true;
    }
}

void TimelineSystem::Perform(EventType type) {
    // A registered function takes precedence, even over the types that the switch below handles
    // itself.
    if (const auto perform = _performers.find(type); perform != _performers.end()) {
        perform->second();
        return;
    }
    switch (type) {
        case EventType::TimerEvent:
            SendTimerToAnalytics();
            break;
        case EventType::ResetAvailableAds:
            _params->ResetAvailableAds();
            break;
        case EventType::OpenClickableTrash:
            _flags->Set(GameFlag::ClickableTrashOpened);
            break;
        case EventType::ConfigNeedChange:
            if (_settings->BalanceType == BalanceType::Korvelo && !_settings->KorveloPlatformBalance) {
                _gameBalanceInitialize->NeedChangeConfig();
            }
            break;
        case EventType::ResetOpenEventWindow:
            RearmEventWindow();
            break;
        default:
            Log::Warning("Nothing is registered for timeline event {}", EnumName(type));
    }
}

// Reopens the existing entry, since `AddTimelineEvent` refuses a type that is still listed, called
// or not. Without such an entry nothing happens.
void TimelineSystem::RearmEventWindow() {
    if (TimeLineInvokeClass* entry = Find(EventType::OpenEventWindow)) {
        entry->Time = _playTime + Minute;
        entry->IsCalled = false;
        Sort();
    }
}

void TimelineSystem::SendTimerToAnalytics() const {
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::Timer, {ToInt(_playTime / Minute)});
}

double TimelineSystem::NextMidnight() const {
    // At 23:00 server time 82800 seconds of the day are gone, so 3600 are left and a clock at
    // 10000 gives 13600. Rounding the time of day down makes the wait up to a second longer, so
    // that the moment does not fall before midnight.
    const double timeToNextDay = Day - std::floor(_connection->ServerTime().TimeOfDay().TotalSeconds());
    return _allTime + timeToNextDay;
}

// The pointer is good only until the list is sorted, cleared or added to.
TimeLineInvokeClass* TimelineSystem::Find(EventType type) {
    const auto entry = std::ranges::find(_data, type, &TimeLineInvokeClass::Type);
    return entry != _data.end() ? &*entry : nullptr;
}

void TimelineSystem::Sort() {
    // Stable, so that entries due at the same moment, such as those set together for midnight,
    // keep their order.
    std::ranges::stable_sort(_data, {}, &TimeLineInvokeClass::Time);
}

} // namespace qa
