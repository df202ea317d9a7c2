#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/data/ITickableSystem.h"
#include "game/data/types/GameFlag.h"
#include "game/save/GameRecords.h"

namespace qa {

class AppEventProvider;
class ConnectionSystem;
class GameBalanceConfigs;
class GameBalanceInitializeComponent;
class GameFlags;
class GameParamFactory;
class ProjectSettings;

/// How an entry that falls due waits for the tutorial.
enum class TutorialWait {
    /// It is performed at once.
    None,
    /// While a tutorial runs it waits a minute more, again and again: it would take the player from the tutorial.
    WhileRunning,
    /// Until the tutorial is finished its time moves on by the time played, again and again.
    UntilFinished,
};

/// The game's two long clocks, and the things that are due on them.
class TimelineSystem : public Object, public ITickableSystem {
public:
    using EventType = TimelineEventType;
    using TimeLineInvokeClass = qa::TimeLineInvokeClass;

    void Init();
    void Tick(float deltaTime) override;

    /// Seconds played.
    double PlayTime() const { return _playTime; }
    /// Seconds played and seconds away.
    double AllTime() const { return _allTime; }
    void UpdateOfflineTime(double time) { _allTime += time; }

    /// Does nothing when there is an entry of that type or, with `checkIfCompleted`, when `time` has been played.
    void AddTimelineEvent(EventType type, double time, bool isPlaytime, bool checkIfCompleted = false);
    /// Gives the entries that every game has, where the save had none, their first moment counted from now.
    void AddMissingDefaults();
    /// What happens when an entry of `type` is due. The feature it belongs to registers it as it starts; the clocks'
    /// own entries are performed here. `wait` says whether the entry holds back for the tutorial.
    void RegisterEvent(EventType type, std::function<void()> perform, TutorialWait wait = TutorialWait::None);
    /// Schedules the tutorial of the first ad offer.
    void StartAdEvent();
    /// Drops the entries; the clocks go on.
    void Clear() { _data.clear(); }

    /// Sorted by time, at most one of each type.
    const std::vector<TimeLineInvokeClass>& Data() const { return _data; }
    void LoadData(double playtime, double allTime);
    void LoadData(const std::vector<TimeLineInvokeClass>& entries);

private:
    void OnFlagSet(GameFlag flag);
    void InvokeEvent(TimeLineInvokeClass& entry);
    bool PostponeForTutorial(TimeLineInvokeClass& entry) const;
    /// Sets the next moment of an entry that recurs, and marks any other as called.
    void Rearm(TimeLineInvokeClass& entry) const;
    void Perform(EventType type);
    void RearmEventWindow();
    void SendTimerToAnalytics() const;
    /// `AllTime` at the coming midnight.
    double NextMidnight() const;
    TimeLineInvokeClass* Find(EventType type);
    void Sort();

    Inject<AppEventProvider> _eventProvider;
    Inject<ConnectionSystem> _connection;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameBalanceInitializeComponent> _gameBalanceInitialize;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<ProjectSettings> _settings;

    double _playTime = 0;
    double _allTime = 0;
    std::vector<TimeLineInvokeClass> _data;
    std::map<EventType, std::function<void()>> _performers;
    std::map<EventType, TutorialWait> _waits;
};

} // namespace qa
